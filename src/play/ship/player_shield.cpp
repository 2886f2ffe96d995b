/*
 * Sets the rotating shield by level, ends the one-hit shield with a signal, and has shield plates
 * revoke enemy bullets that touch them.
 */
#include "play/ship/player_shield.h"

#include "app/pool/pooling_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "play/projectiles/bullet.h"

namespace {

constexpr int maxRotateLevel = 5;
constexpr int blockSparkId = 90301;

}  // namespace

void PlayerShield::Describe(Fields& fields) {
    fields("shieldOneHit", shieldOneHit)("protectiveShield", protectiveShield);
    fields("shieldRotate", shieldRotate);
}

void PlayerShield::BreakShieldOneHit() {
    SetIsHasShieldOneHit(false);
    breakShieldOneHit();
}

void PlayerShield::SetShieldRotate(int lv) {
    shieldRotate->node->SetActive(lv > 0);
    // Level 7 fires the trigger "Level5", the highest used here.
    if (lv > 0) shieldRotate->SetTrigger("Level" + std::to_string(std::min(lv, maxRotateLevel)));
}

void ShieldPlate::OnContactEnter(Collider& other) {
    // Read before the bullet is revoked, so the spark does not depend on where the node is
    // afterwards.
    const Vec2 place = other.node->Position();
    if (RevokeEnemyBullet(*other.node)) PoolingManager::Show(blockSparkId, place);
}

REGISTER_COMPONENT(PlayerShield, ShieldPlate);
