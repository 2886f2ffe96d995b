#pragma once

#include <memory>

#include "engine/behaviour.h"
#include "play/run/waves/formation.h"

class PathData;
namespace Enemy {
class EnemyMovement;
}

namespace Aviarel {

/// One enemy of a group.
struct Member {
    /// A point of the group as it is written, moved to this member's place and side.
    Vec2 Place(Vec2 point) const { return Sided(point + offset); }
    Vec2 Sided(Vec2 point) const { return {isMirrored ? -point.x : point.x, point.y}; }

    int index = 0;
    Vec2 offset;
    bool isMirrored = false;
};

/// One line of a wave file: a group of like enemies, and the way they fly. The five kinds differ in
/// the key that gives that way: `line`, `path`, `point`, `way`, or `path` with `point`.
class EnemySpawner {
public:
    /// Groups are written for the left; `Right` mirrors one and `Both` doubles it.
    enum class Side { Left, Right, Both };

    static std::unique_ptr<EnemySpawner> Read(const Data& group, const ReadContext& context);

    virtual ~EnemySpawner() = default;
    virtual void Describe(Fields& fields);

    std::vector<Member> Members() const;
    /// Seconds into the wave.
    float TimeOf(const Member& member) const;
    virtual Vec2 StartOf(const Member& member) const = 0;
    /// The whole flight, which ends out of the field.
    virtual Routine IEFly(Enemy::EnemyMovement& movement, Member member) const = 0;

    Ref<Node> enemy;
    /// It has the field to itself, and is left to move as it will.
    bool isBoss = false;

protected:
    virtual bool EntersInFile() const { return formation.shape == Formation::Shape::Stream; }
    /// Just out of view, with room for what the formation has below its own place.
    float EntryY() const;

    Formation formation;
    float speed = 5;

private:
    float at = 0;
    Side side = Side::Left;
    /// Seconds between members; without it a file keeps its `gap` and a shape comes all at once.
    std::optional<float> every;
};

}  // namespace Aviarel
