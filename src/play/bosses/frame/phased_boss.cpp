/*
 * Chooses what follows a lost life: another round or death.
 */
#include "play/bosses/frame/phased_boss.h"

#include "play/run/enemies/enemy_health.h"

namespace Enemy {

void PhasedBoss::Describe(Fields& fields) {
    BossFrame::Describe(fields);
    fields("isHasRound3", isHasRound3)("encounterVariant", encounterVariant);
}

void PhasedBoss::OnTransform() {
    const int round = NextRound();
    if (round != 2 && round != 3) return Die();
    StandDown();
    Run(round == 2 ? IEAttackRound2() : IEAttackRound3());
}

// With three rounds, 2 and then 1 lives left give rounds 2 and 3, or 3 and 2 in variant 1. At none
// left the result is 4 or 1, so the boss dies.
int PhasedBoss::NextRound() const {
    const int livesLeft = health->remainLifeCount;
    if (!isHasRound3) return livesLeft == 1 ? 2 : 0;
    return encounterVariant == 1 ? 1 + livesLeft : 4 - livesLeft;
}

}  // namespace Enemy
