#pragma once

#include <unordered_map>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/effects/stroke.h"

namespace drive {

/// Something in the field, and how it moves in a second of game time.
struct Blip {
    Vec2 At(float seconds) const { return place + velocity * seconds; }

    Vec2 place;
    Vec2 velocity;
    float radius = 0;
};

struct Threat : Blip {
    /// How bad touching it is, with 1 for a shot.
    float weight = 1;
    /// For what is too long or too large to be taken for a circle.
    Ref<Collider> body;
};

struct Target : Blip {
    bool isBoss = false;
    const void* identity = nullptr;
};

struct Prize {
    /// In rising worth.
    enum Kind { Coin, Pickup, Stranded };

    Vec2 place;
    Kind kind;
};

/// A laser, or the warning of one.
struct BeamSeen {
    Blip from;
    Blip to;
    float halfWidth = 0;
};

/// What a player can see of the field: places from this frame, and speeds from the one before.
class Sight {
public:
    void Look(const Node& ship);

    std::vector<Threat> threats;
    std::vector<BeamSeen> beams;
    std::vector<Target> targets;
    std::vector<Prize> prizes;

private:
    using Blips = std::unordered_map<const void*, Blip>;

    /// A danger that has no collider.
    struct Marker {
        Ref<Node> node;
        float radius;
    };

    Blip Follow(const void* identity, Vec2 place, float radius, float fastest);
    void LookAround(const Node& ship);
    void LookAtColliders();
    void LookAtMarkers();
    void LookAtBeams();

    Blips before;
    Blips now;
    std::vector<Marker> markers;
    std::vector<Ref<Line>> lines;
    float lookedAt = 0;
};

}  // namespace drive
