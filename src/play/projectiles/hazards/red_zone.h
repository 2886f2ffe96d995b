#pragma once

#include "engine/behaviour.h"

class Line;

/// A boss's area strike: a marker that trails its target at the end of a lock-on line, stops when
/// the boss fires, and bursts a moment later.
class RedZone : public Component {
public:
    void Describe(Fields& fields) override;

    /// Call it on a shown zone. The line starts at `point`.
    void SetTarget(const Ref<Node>& point, const Ref<Node>& target, float dmg);
    void Shoot() { shoot = true; }
    /// Goes back to the pool without a blast, unless it was shot. Whoever may be stopped between
    /// `SetTarget` and `Shoot` calls this from a `Finally`.
    void Cancel();

private:
    Routine CheckEnemies(Ref<Node> point, Ref<Node> target);
    void Trail(const Node& point, const Node& target);
    void DestroyEffect() const;

    float radiusAttack = 1.5f;
    /// Sits at the start of the line.
    Ref<Node> pointRoot;
    Ref<Line> line;
    LayerMask clearMaskTarget;
    /// When it stops trailing.
    Call onLocked;

    float damage = 0;
    bool shoot = false;
    RoutineHandle strike;
};
