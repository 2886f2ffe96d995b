#pragma once

#include "play/bosses/frame/phased_boss.h"

namespace Enemy {

/// The yellow alien: five kinds of classic guns, most of them a left and a right barrel.
class BossAlienYellow : public PhasedBoss {
public:
    void Describe(Fields& fields) override;

protected:
    void DeclareAttacks() override;
    Routine IEAttackRound1() override;
    Routine IEAttackRound2() override;
    Routine IEAttackRound3() override;

    virtual Routine IEAutoGunAttack(Barrels barrels);
    virtual Routine IEAutoRocketAttack();

    ClassicGun autoGuns{8, 8};
    ClassicGun rockets{8, 3};

private:
    Routine IEAutoHandBottomGunsAttack(size_t side);
    /// A dense spray of `number` shots a volley, straight down however the hand is turned.
    Routine IEHandSpecAttack(int number, size_t side);

    ClassicGun handGuns{8, 8};
    /// Each barrel's children are its shot points.
    ClassicGun bottomGuns{8, 8};
    ClassicGun specGuns{0, 8};

    RoutineHandle autoGun;
    RoutineHandle autoHandGuns;
    RoutineHandle autoGunSpec;
    RoutineHandle autoGunSpec2;
};

}  // namespace Enemy
