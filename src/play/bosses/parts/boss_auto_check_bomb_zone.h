#pragma once

#include "engine/behaviour.h"

class Line;

/// A pooled marker, tethered to a boss, that trails the ship until its clip calls `Shoot`, and
/// blows up a moment later.
class BossAutoCheckBombZone final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Call it once the marker is shown. If `point` or `target` goes, so does the marker.
    void SetTarget(const Ref<Node>& point, const Ref<Node>& target, float dmg);
    void Shoot() { shoot = true; }

private:
    Routine IETrack(Ref<Node> point, Ref<Node> target, float damage);
    void Tether(const Node& point);
    void Blast(float damage) const;

    float radiusAttack = 1.5f;
    /// Kept at the boss's end of the line.
    Ref<Node> pointRoot;
    Ref<Line> line;
    LayerMask clearMaskTarget;
    bool shoot = false;
    RoutineHandle tracking;
};
