#pragma once

#include "play/weapons/target_chain.h"

class LightningBolt;

/// One bolt of a gun. It holds on to a target, and reports an impact ten times a second.
class GunLightning final : public Component {
public:
    using Impact = std::function<void(const Ref<Node>& target)>;

    void Describe(Fields& fields) override;
    void Update() override;

    /// Being given the target that it holds does not delay the next impact.
    void SetTarget(const Ref<Node>& newTarget, float range, Impact newImpact);
    /// Flickers upwards, at nothing.
    void Grope() {
        state = State::Groping;
        aim.reset();
    }
    /// Flickers toward that point, as far as `reach` and no farther.
    void Reach(Vec2 point, float reach) {
        state = State::Groping;
        aim = point;
        attackRange = reach;
    }
    void Stop();

private:
    /// `Lingering`: the target is lost, and the bolt stays for a moment where it was.
    enum class State { Off, Groping, Attacking, Lingering };

    bool IsCanAttack() const;
    void Strike();
    void Linger();

    Ref<LightningBolt> lightningBolt;
    State state = State::Off;
    Ref<Node> target;
    float attackRange = 0;
    Impact impact;
    /// Until the next impact, or the end of the lingering.
    ShotTimer timer;
    /// Empty until this target has been reached.
    std::optional<Vec2> lastPos;
    IdlePoint idlePoint;
    /// Where a groping bolt reaches to, when there is something beyond its range.
    std::optional<Vec2> aim;
};
