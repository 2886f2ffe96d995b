/*
 * Starts the guns of an enemy once it has appeared, stops the stunnable ones when a stun begins
 * and starts them afresh when it ends.
 */
#include "play/run/enemies/enemy_attack_controller.h"

#include "play/run/enemies/enemy_affected.h"
#include "play/run/enemies/enemy_gun.h"
#include "play/run/enemies/enemy_health.h"

namespace Enemy {

REGISTER_COMPONENT(EnemyAttackController);

void EnemyAttackController::Wake() {
    enemyAffected = node->Get<EnemyAffected>();
    health = node->Get<EnemyHealth>();
    allGuns = node->GetAllInChildren<EnemyGun>();
}

void EnemyAttackController::StartAttack() {
    // An enemy disabled in mid-stun sends no signal of the stun's end, so the flag could still be
    // set from its last use.
    stunned = false;
    if (enemyAffected)
        enemyAffected->onStunChanged.Set(this, &EnemyAttackController::OnStunChanged);
    for (const auto& gun : allGuns) gun->StartAttack();
}

void EnemyAttackController::OnStunChanged(bool isStunned) {
    stunned = isStunned;
    for (const auto& gun : allGuns) {
        // A restarted gun waits out its delay again and counts its attacks from zero.
        if (gun->isStunnable) stunned ? gun->StopAttack() : gun->StartAttack();
    }
}

}  // namespace Enemy
