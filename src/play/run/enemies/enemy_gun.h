#pragma once

#include "engine/behaviour.h"

namespace Enemy {

/// The rhythm that all enemy weapons share: wait for a fair moment, wind up, attack, rest. The
/// `Animator` beside it, if any, plays "WindUp", "Fire" and "Idle".
class EnemyGun : public Component {
public:
    void Describe(Fields& fields) override;

    void OnDisable() override { firstFairAt.reset(); }

    void StartAttack() { Restart(attacking, IELoop()); }
    void StopAttack();
    /// One wind-up and attack, fair or not.
    void AttackOnce() { Restart(attacking, IEAttackOnce()); }

    /// While there is one, it draws the fire of half the guns.
    static inline Ref<Node> decoy;
    bool isStunnable = true;

protected:
    virtual Routine IEAttack() = 0;
    virtual void Show(const std::string& state) const { ShowOn(*node, state); }
    static void ShowOn(const Node& muzzle, const std::string& state);

    /// The muzzle's heading or, with `aim`, the way to the target.
    float HeadingFrom(const Node& muzzle) const;
    Ref<Node> Target() const;
    /// From 0 to 1, as an enemy that holds its ground is left alive.
    float Fury() const;

private:
    Routine IELoop();
    Routine IEAttackOnce();
    /// In view, and neither upon its target nor behind it.
    bool HasFairShot() const;

    bool aim = false;
    /// Seconds from coming into view to the first wind-up; it varies a little.
    float delay = 0.25f;
    float windUp = 0.45f;
    float rest = 2.5f;
    /// How many attacks it makes; 0 for no limit.
    int attacks = 0;

    bool prefersDecoy = false;
    /// A stun does not calm it down.
    std::optional<float> firstFairAt;
    RoutineHandle attacking;
};

}  // namespace Enemy
