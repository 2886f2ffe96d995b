/*
 * Turns an enemy's lost lives and its death into events that carry a share of its gold. The shares
 * for lost lives come on top of the full amount at death: three lives give 0.2 + 0.2 + 1 = 1.4
 * times the gold.
 */
#include "play/run/enemies/enemy_items.h"

#include "app/events.h"
#include "data/balance/run/data_balance_enemies.h"
#include "play/run/base_health.h"
#include "play/run/run_events.h"

namespace Enemy {

REGISTER_COMPONENT(EnemyItems);

namespace {
constexpr float sharePerLife = 0.2f;
}

void EnemyItems::Describe(Fields& fields) {
    fields("burstPoint", burstPoint)("isAutoBurstWhenDie", isAutoBurstWhenDie)("item", item);
}

void EnemyItems::Wake() {
    const auto health = node->Get<BaseHealth>();
    health->onTransform.Add(this, [this](BaseHealth&) { Burst(sharePerLife); });
    health->onDeath.Add(this, [this](BaseHealth&) {
        if (isAutoBurstWhenDie) Burst(1);
    });
}

void EnemyItems::Burst(float share) {
    const auto gold = static_cast<float>(DataBalanceDropItems::GetGoldDrop(GetID()));
    // A part share sends -1 for the item, so the carried pickup goes out only with a full burst.
    Events::Post(EventID::BusrtGolds, BurstData{.point = burstPoint ? burstPoint : node,
                                                .price = gold * share,
                                                .item = share < 1 ? -1 : item,
                                                .id = GetID()});
}

}  // namespace Enemy
