/*
 * Decides what drops during a run. A burst throws out coins and the item it names, then at most
 * one more pickup: a forced heal crate or else, in this order, a timed pickup, a crate or a single
 * supply. Due times space these out, and IsWanted holds back what is of no use or already on
 * offer. Crates and single supplies stay in `offers` until Update finds them gone. Dying enemies
 * may leave loot boxes, and CollectItem and CollectItemSupplies turn what is picked up into
 * supplies.
 */
#include "play/run/items/item_manager.h"

#include "app/pool/pooling_manager.h"
#include "app/util/my_physics_2d.h"
#include "data/balance/equipment/data_balance_spaceship.h"
#include "data/drone_wing_state.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/render/sprite_frame.h"
#include "play/run/base_health.h"
#include "play/run/data_collect.h"
#include "play/run/game_play_manager.h"
#include "play/run/game_screen.h"
#include "play/run/items/pickup.h"
#include "play/run/items/pickup_id.h"
#include "play/run/run_events.h"
#include "play/run/run_ship.h"

using namespace DataBalanceItems;

namespace {

/// A pickup that gives the first level of one supply.
struct SingleSupply {
    int poolId;
    int supplyId;
    // The time before the first drop of this kind and between any two.
    float leastGap;
};
constexpr std::array singleSupplies{
    SingleSupply{PickupId::MainGunDamage, SupplyId::MainGunDamage, TimeMinDmgMaingun},
    SingleSupply{PickupId::Shockwave, SupplyId::Shockwave, TimeMinShockwave},
    SingleSupply{PickupId::RotatingShield, SupplyId::RotatingShield, TimeMinArmor},
    SingleSupply{PickupId::DroneDamage, SupplyId::DroneDamage, TimeMinDmgDrone},
    SingleSupply{PickupId::DoubleDrones, SupplyId::DoubleDrones, TimeMinX2Drone},
    SingleSupply{PickupId::CannonDamage, SupplyId::CannonDamage, TimeMinDmgCannon},
};
constexpr float singleSupplyChance = 0.06f;
constexpr float lootBoxChance = 0.004f;
/// With nothing dying, as in a boss fight, a pickup that is this late comes from above.
constexpr float airDropDelay = 5;

// A burst has a coin for so much of its price. They are few and mostly big, or they hide the shots.
constexpr int pricePerCoin = 3;
constexpr int pricePerBigCoin = 4;
constexpr int mostCoins = 70;
constexpr float pickupScatter = 0.6f;

Watch current;

/// Elites, minibosses and bosses, but not a boss's parts.
bool AlwaysCarriesLoot(int enemyId) {
    // Ids from 38000 to 39000 lie between the two ranges and are left to the ordinary chance.
    return (enemyId > 36000 && enemyId < 38000) || (enemyId > 39000 && enemyId < 40000);
}

void Throw(const Ref<Node>& pickup, float radius) {
    pickup->SetActive(true);
    pickup->Get<IItem>()->BurstOut(MyPhysics2D::GetEllipseRandomizeVector(
        pickup->Position(), radius, true, 0, radius > 1 ? 0 : radius / 2));
}

Ref<Node> Drop(int poolId, Vec2 place, float radius = pickupScatter) {
    const Ref<Node> pickup = PoolingManager::GetObject(poolId, place);
    if (pickup) Throw(pickup, radius);
    return pickup;
}

void ScatterCoins(int price, Vec2 place) {
    // A price of 100 gives 33 coins, 25 of them big. A price of 300 is cut from 100 coins to 70,
    // all big, as 75 would be allowed. Below 3 there are none.
    const int coins = std::min(price / pricePerCoin, mostCoins);
    const int bigCoins = price / pricePerBigCoin;
    // Grows with the root of the number, so the area keeps pace with the coins: 33 spread over
    // about 2.4, and 70 reach the limit of 3.5.
    const float radius = Clamp(0.42f * std::sqrt(static_cast<float>(coins)), 0.6f, 3.5f);
    for (int coin = 0; coin < coins; ++coin) {
        Drop(coin < bigCoins ? PickupId::BigCoin : PickupId::SmallCoin, place, radius);
    }
}

Ref<BaseHealth> ShipHealth() {
    const Ref<IRunShip> ship = GamePlayManager::Instance()->Ship();
    return ship ? ship->Health() : nullptr;
}

}  // namespace

Ref<ItemManager> ItemManager::Instance() { return static_cast<ItemManager*>(current.Get()); }

const SpriteFrame* ItemManager::SupplyIcon(int supplyId) {
    return SpriteFrame::Find(Format("items/icons/supply-{0}", supplyId));
}

const SpriteFrame* ItemManager::SupplyBackground(int level) {
    constexpr std::array tiles{"ui/frame_c", "ui/frame_b", "ui/frame_a", "ui/frame_s",
                               "ui/frame_ss"};
    // Levels outside 1 to 5 take the nearest tile: 0 gives the first and 7 the last.
    return SpriteFrame::Find(tiles[Clamp<int>(level, 1, tiles.size()) - 1]);
}

void ItemManager::Wake() {
    current = this;
    Events::Listen(EventID::BusrtGolds, this, &ItemManager::OnBurst);
    Events::Listen(EventID::OnEnemyDie, this, &ItemManager::OnEnemyDie);
    Events::Listen(EventID::GameStartedEvent, this, [this] {
        // Only the first event sets the timers; a repeated one would push every due time back.
        if (!std::exchange(hasStarted, true)) ResetTime();
    });
}

void ItemManager::ResetTime() {
    const float now = Time::Now();
    // The order is a priority, as TryDropTimed gives the first kind that is due and wanted.
    timed = {
        {PickupId::Heal, SupplyId::Heal, TimeNextMinHp, now + TimeStartHp},
        {PickupId::Power, SupplyId::PowerLevel, TimeNextLvUp, now + TimeStartLvUp},
        {PickupId::SuperPower, SupplyId::SuperPower, TimeNextSuperUp, now + TimeStartSuperUp()}};
    for (size_t kind = 0; kind < singleKinds; ++kind) {
        singleDueAt[kind] = now + singleSupplies[kind].leastGap;
    }
    crateDueAt = now + GetNextTimeDrop(suppliesShown);
}

void ItemManager::Update() {
    const Ref<BaseHealth> health = ShipHealth();
    // Null while there is no living ship, which also holds back the drops from above.
    collector = health && health->IsAlive() ? GamePlayManager::Instance()->Ship()->Body() : nullptr;
    // Once a pickup has gone or is no longer shown, its supply may be offered again and its crate
    // no longer counts towards the limit.
    std::erase_if(offers, [](const Offer& offer) {
        const Ref<Node> pickup = offer.pickup.Get();
        return !pickup || !pickup->IsShown();
    });
    if (hasStarted && collector && !isCollectingAll) {
        // Swings with time between -3.78 and 3.78, so that these drops do not all come down in one
        // place.
        const float x = std::sin(Time::Now()) * GameScreen::Right * 0.7f;
        TryDropTimed({x, GameScreen::YSpawner + 1}, airDropDelay);
    }
}

void ItemManager::OnBurst(const BurstData& burst) {
    const Vec2 place = burst.point->Position();
    ScatterCoins(RoundToInt(burst.price), place);
    if (burst.item >= 0) Drop(burst.item, place);

    // Used up by this one burst. The heal crate heeds neither the due times nor the limit on
    // crates, and the other supply drops are passed over.
    if (std::exchange(isForceHp, false)) {
        OfferSupply(SupplyId::Heal);
        DropCrate({SupplyId::Heal}, place);
    } else if (hasStarted && !TryDropTimed(place, 0) && !TryDropCrate(place)) {
        MaybeDropSingleSupply(place);
    }
}

void ItemManager::OnEnemyDie(const Ref<Node>& enemy) {
    const Ref<IPooling> pooling = enemy->Get<IPooling>();
    // The pool's id tells what kind of enemy it was, so one without it leaves nothing.
    if (!pooling || IsTrial()) return;
    if (AlwaysCarriesLoot(pooling->GetID()) || gameRandom.Value() < lootBoxChance) {
        Drop(PickupId::LootBox, enemy->Position());
    }
}

bool ItemManager::IsWanted(int supplyId) const {
    // A crate is listed under its first supply alone, so its other supplies do not count as on
    // offer.
    if (std::ranges::count(offers, supplyId, &Offer::supplyId) > 0) return false;
    switch (supplyId) {
        case SupplyId::PowerLevel: return DataCollect::Power < DataBalanceSpaceship::MaxPowerPoint;
        case SupplyId::Heal: return ShipHealth() && ShipHealth()->Share() < 1;
        case SupplyId::CannonDamage: return isHasCannon;
        case SupplyId::DoubleDrones: return isHasDrone && !DroneWingState::IsDoubled;
        case SupplyId::DroneDamage:
        case SupplyId::SuperDrones: return isHasDrone;
        default: return true;
    }
}

bool ItemManager::TryDropTimed(Vec2 place, float overdue) {
    for (Timed& kind : timed) {
        // A kind that is not wanted keeps its due time and can drop as soon as it is. With
        // `overdue` at 5, a pickup due at 60 waits until 65.
        if (Time::Now() < kind.dueAt + overdue || !IsWanted(kind.supplyId)) continue;
        // Counted from the drop and not from the due time, so a late pickup does not bring the
        // next one sooner.
        kind.dueAt = Time::Now() + kind.interval();
        Drop(kind.poolId, place);
        return true;
    }
    return false;
}

bool ItemManager::TryDropCrate(Vec2 place) {
    if (Time::Now() < crateDueAt) return false;
    // Only crates count towards the limit; single supplies are in the same list but do not fill
    // it.
    if (std::ranges::count(offers, true, &Offer::isCrate) >= MaxScreenItems()) return false;

    std::vector<int> ignored;
    for (const auto& supply : dataItemSuppliesIngames) {
        if (!IsWanted(supply.id)) ignored.push_back(supply.id);
    }
    const std::vector<int> supplyIds = OfferSupplies(std::move(ignored));
    // The due time is left as it was, so the next burst tries again.
    if (supplyIds.empty()) return false;
    DropCrate(supplyIds, place);
    return true;
}

void ItemManager::DropCrate(const std::vector<int>& supplyIds, Vec2 place) {
    const Ref<Node> crate = PoolingManager::GetObject(PickupId::SupplyCrate, place);
    if (!crate) return;
    // Filled before Throw switches the crate on.
    crate->Get<ItemSupplies>()->allItemIds = supplyIds;
    Throw(crate, pickupScatter);
    // `front` needs at least one supply: the forced crate brings Heal, and TryDropCrate turns back
    // on an empty list.
    offers.push_back({PoolTicket(crate), supplyIds.front(), true});
    // The number is raised first, so the wait is the one that follows this crate.
    crateDueAt = Time::Now() + GetNextTimeDrop(++suppliesShown);
    if (const auto listener = onBurstSupply) listener(crate);  // a copy: it may clear the hook
}

void ItemManager::MaybeDropSingleSupply(Vec2 place) {
    static_assert(singleSupplies.size() == singleKinds);
    if (IsFixedTableStage() || gameRandom.Value() >= singleSupplyChance) return;
    const int kind = gameRandom.Range(0, singleKinds);
    const SingleSupply& single = singleSupplies[kind];
    // It gives level 1, which would take the place of a higher one.
    const bool isNoGain = TakenLevel(single.supplyId) > 0 && !IsTimedSupply(single.supplyId);
    // The kind is drawn once; if it is refused, nothing drops and no other kind is tried. Its due
    // time moves on only with a real drop.
    if (isNoGain || Time::Now() < singleDueAt[kind] || !IsWanted(single.supplyId)) return;
    singleDueAt[kind] = Time::Now() + single.leastGap;
    offers.push_back({PoolTicket(Drop(single.poolId, place)), single.supplyId, false});
}

void ItemManager::CollectItem(const Ref<Node>& item) {
    const int poolId = item->Get<IPooling>()->GetID();
    const auto single = std::ranges::find(singleSupplies, poolId, &SingleSupply::poolId);
    // Pickups that are not in the table give no supply here.
    if (single != singleSupplies.end()) TakeSupply(single->supplyId, 1);
}

void ItemManager::CollectItemSupplies(const Ref<Node>& item) {
    const Ref<ItemSupplies> crate = item->Get<ItemSupplies>();
    // `index` must already point at the chosen supply; `at` throws if it lies outside the list.
    TakeOfferedSupply(crate->allItemIds.at(crate->index));
}

REGISTER_COMPONENT(ItemManager);
