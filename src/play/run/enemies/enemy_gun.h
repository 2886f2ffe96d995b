#pragma once

#include "engine/behaviour.h"

class Animator;

namespace Enemy {

/// The player's ship; empty while there is none.
Ref<Node> Ship();

/// The rhythm that all enemy weapons share: wait for a fair moment, wind up, attack, rest. The
/// `Animator` beside it, if any, plays "WindUp", "Fire" and "Idle".
class EnemyGun : public Component {
public:
    void Describe(Fields& fields) override;

    void StartAttack() { Restart(attacking, IELoop()); }
    void StopAttack();

    bool isStunnable = true;

protected:
    virtual Routine IEAttack() = 0;
    void Show(const std::string& state) const;

    /// The muzzle's heading or, with `aim`, the way to the target.
    float HeadingFrom(const Node& muzzle) const;
    Ref<Node> Target() const { return target ? target : Ship(); }

private:
    Routine IELoop();
    /// In view, and neither upon its target nor behind it.
    bool HasFairShot() const;

    bool aim = false;
    /// Seconds from coming into view to the first wind-up; it varies a little.
    float delay = 0.5f;
    float windUp = 0.45f;
    float rest = 2.5f;
    /// How many attacks it makes; 0 for no limit.
    int attacks = 0;

    Ref<Node> target;
    RoutineHandle attacking;
};

}  // namespace Enemy
