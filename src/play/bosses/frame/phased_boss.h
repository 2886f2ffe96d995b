#pragma once

#include "play/bosses/frame/boss_frame.h"

namespace Enemy {

/// A boss that fights one round for each of its lives. A round begins with `IEOpen`.
class PhasedBoss : public BossFrame {
public:
    void Describe(Fields& fields) override;

protected:
    virtual Routine IEAttackRound1() = 0;
    virtual Routine IEAttackRound2() = 0;
    virtual Routine IEAttackRound3() = 0;
    void OnTransform() override;

    /// 1 is the second encounter, which plays the last two rounds the other way round.
    int encounterVariant = 0;

private:
    Routine IEAttack() final { return IEAttackRound1(); }
    /// 2 or 3; anything else when no round is left.
    int NextRound() const;

    bool isHasRound3 = true;
};

}  // namespace Enemy
