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

protected:
    /// Puts a new zone on its target.
    virtual void Place(const Node& target) { node->SetPosition(target.Position()); }
    /// Runs the line from `point` to the zone.
    virtual void Tether(const Node& point);

    /// Sits at the start of the line.
    Ref<Node> pointRoot;
    Ref<Line> line;

private:
    Routine CheckEnemies(Ref<Node> point, Ref<Node> target);
    void DestroyEffect() const;

    float radiusAttack = 1.5f;
    LayerMask clearMaskTarget;
    /// The pool id of the burst.
    int blastId = 90000;
    /// When it stops trailing.
    Call onLocked;

    float damage = 0;
    bool shoot = false;
    RoutineHandle strike;
};
