/*
 * Takes an enemy from its placing through its entrance to its end, by death or by escape. `Appear`
 * sets its health for the wave, plays the entrance and then starts the attack; an enemy that was
 * merely enabled is placed by its next `Update`. `isDead` lets only the first ending through, and
 * only a counted enemy posts events about it.
 */
#include "play/run/enemies/enemy_controller.h"

#include "app/events.h"
#include "app/pool/pooling_manager.h"
#include "engine/scene/scenes.h"
#include "play/run/enemies/enemy_attack_controller.h"
#include "play/run/enemies/enemy_effect.h"
#include "play/run/enemies/enemy_health.h"
#include "play/run/waves/game_load_waves.h"

namespace Enemy {

REGISTER_COMPONENT(EnemyAppear, EnemyController);

void EnemyController::OnEnable() {
    node->Get<EnemyHealth>()->onDeath.Set(this, [this](BaseHealth&) { OnDeath(); });
}

// Not on enabling: whoever shows it may still be setting it up, or be about to call `Appear`.
void EnemyController::AppearUnlessPlaced() {
    if (isPlaced) return;
    const auto waves = GameLoadWaves::Existing();
    Appear({.waveIndex = waves ? waves->CurrentWave().index : 0, .isCounted = false});
}

void EnemyController::Appear(AppearData data) {
    placing = data;
    // Set before the node is activated, so that `Update` does not place it a second time,
    // uncounted.
    isPlaced = true;
    isDead = false;
    node->SetActive(true);
    node->Get<EnemyHealth>()->Initialize(data.waveIndex);
    node->Get<EnemyAppear>()->Appear([self = Ref(this)] {
        if (const auto attack = self->node->Get<EnemyAttackController>()) attack->StartAttack();
    });
}

void EnemyController::OnDeath() {
    if (std::exchange(isDead, true)) return;
    if (placing.isCounted) {
        Events::Post(EventID::OnEnemyDie, node);
        Events::Post(EventID::OnEnemyKnockedOut, node);
    }
    node->Get<EnemyEffect>()->OnDie([body = node] { PoolingManager::PoolObject(body); });
}

void EnemyController::Escape() {
    if (std::exchange(isDead, true)) return;
    // An escape posts `OnEnemyKnockedOut` but not `OnEnemyDie`, and goes to the pool without the
    // death effect.
    if (placing.isCounted) Events::Post(EventID::OnEnemyKnockedOut, node);
    PoolingManager::PoolObject(node);
}

}  // namespace Enemy
