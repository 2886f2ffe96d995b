/*
 * Sorts what the ship touches by tag: items go out through a signal and back to the pool, while
 * live enemies are rammed. A ram reports its damage to the ship first, then may destroy the enemy.
 * Items announced by event take the same signal, but are not pooled here.
 */
#include "play/ship/player_collider.h"

#include "app/events.h"
#include "app/pool/pooling_manager.h"
#include "data/balance/run/data_balance_enemies.h"
#include "engine/physics/collider.h"
#include "play/ship/player_shield.h"

namespace {

/// The tutorial's enemies, whose ram hurts but never kills.
constexpr std::array listIdInstructionEnemies{30037, 30038, 30039, 30011, 30042};
// Serves as the divisor and as the least health at which such a ram still hurts.
constexpr float instructionRamDivisor = 10;
constexpr float enemyHealthDivisor = 20;
constexpr float oneHitDamage = 100000;

bool Has(const auto& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

}  // namespace

void PlayerCollider::Describe(Fields& fields) {
    ObjectCollider::Describe(fields);
    fields("listStaticOneHitEnemies", listStaticOneHitEnemies);
}

void PlayerCollider::Start() {
    Events::Listen(EventID::CollectItems, this, &PlayerCollider::ItemCollected);
}

void PlayerCollider::ItemCollected(const Ref<Node>& item) {
    if (item->tag == "Item") onCollectItems(item);
}

void PlayerCollider::OnContactEnter(Collider& other) {
    const Ref<Node> met = other.node;
    if (met->tag == "Item") {
        ItemCollected(met);
        // Pooled last, so that listeners see the item before it is given back.
        PoolingManager::PoolObject(met);
    } else if (met->tag == "Enemy") {
        const auto enemy = LiveOn(met);
        if (enemy && enemy->GetIPoolingHandler() && playerShield) Ram(*enemy);
    }
}

void PlayerCollider::Ram(ObjectCollider& enemy) {
    const int id = enemy.OwnerID();
    onHitEnemy(RamDamage(id, enemy.GetIHealthHandler()->GetCurrentHealth()));

    const bool isShielded =
        playerShield->IsHasProtectiveShield() || playerShield->IsHasShieldOneHit();
    // Ids of 0 or below, bosses and the listed one-hit enemies survive the ram. A shield on the
    // ship spares the others too.
    const bool breaks = id > 0 && !IsBossId(id) && !Has(listStaticOneHitEnemies, id);
    if (breaks && !isShielded) enemy.GetIDamageableHandler()->DestroyObject();
}

// With 50 health the ship loses 5 to a tutorial enemy, and with 8 it loses nothing. An ordinary
// enemy with 200 health left deals 10, so weakening it first softens the ram.
float PlayerCollider::RamDamage(int enemyId, float enemyHealth) {
    if (Has(listIdInstructionEnemies, enemyId)) {
        const float ownHealth = GetIHealthHandler()->GetCurrentHealth();
        return ownHealth < instructionRamDivisor ? 0 : ownHealth / instructionRamDivisor;
    }
    return Has(listStaticOneHitEnemies, enemyId) ? oneHitDamage : enemyHealth / enemyHealthDivisor;
}

REGISTER_COMPONENT(PlayerCollider);
