/*
 * Each frame moves a pickup one of two ways, chosen by whether `collector` is set: it drifts down
 * while it uses up its burst, or it flies at the collector with growing speed. Update sets the
 * collector and clears it when the ship is gone. Both ways end in the pool, and OnDisable clears
 * the flight state so that a reused node starts afresh. A crate moves likewise while a routine
 * changes the supply it shows.
 */
#include "play/run/items/pickup.h"

#include "app/pool/pooling_manager.h"
#include "engine/render/sprite.h"
#include "play/run/game_screen.h"
#include "play/run/items/item_manager.h"
#include "play/run/run_events.h"

namespace {

/// The share of the way still to go that a burst covers in a second.
constexpr float burstRate = 7;
constexpr float startFlySpeed = 6;
constexpr float flyAcceleration = 60;
constexpr float reach = 0.35f;
constexpr float wallGap = 0.6f;
constexpr float secondsPerSupply = 1.5f;

}  // namespace

void Pickup::Describe(Fields& fields) {
    fields("fallSpeed", fallSpeed)("magnetRange", magnetRange);
}

void Pickup::OnDisable() {
    burstLeft = {};
    collector = nullptr;
    flySpeed = 0;
}

void Pickup::BurstOut(Vec2 point) {
    point.x = Clamp(point.x, GameScreen::Left + wallGap, GameScreen::Right - wallGap);
    burstLeft = point - node->Position();
}

void Pickup::Update() {
    const Ref<ItemManager> items = ItemManager::Instance();
    const Ref<Node> ship = items ? items->Collector() : nullptr;
    // With no manager a target given through CollectTo stays; with a manager but no living ship
    // the pickup goes back to drifting.
    if (items && !ship) {
        collector = nullptr;
    } else if (ship && !collector) {
        const bool isNear = Distance(ship->Position(), node->Position()) < magnetRange;
        const bool hasLanded = burstLeft.Length() < reach;
        if (isNear || (items->IsCollectingAll() && hasLanded)) CollectTo(ship);
    }
    collector ? FlyToCollector() : Drift();
}

void Pickup::Drift() {
    // At 60 frames a second this takes 7/60, about 12%, of what is left. The clamp keeps a frame
    // longer than 1/7 s from overshooting the point.
    const Vec2 burst = burstLeft * Clamp01(burstRate * Time::Delta());
    burstLeft -= burst;
    node->Move(burst + Vec2{0, -fallSpeed * Time::Delta()});
    if (node->Position().y < GameScreen::Bot() - 1) PoolingManager::PoolObject(node);
}

void Pickup::FlyToCollector() {
    flySpeed = std::max(flySpeed, startFlySpeed) + flyAcceleration * Time::Delta();
    const Vec2 target = collector->Position();
    node->SetPosition(MoveTowards(node->Position(), target, flySpeed * Time::Delta()));
    if (Distance(node->Position(), target) > reach) return;
    // Comes before the pooling, so that listeners get the node while it is still in use.
    Events::Post(EventID::CollectItems, node);
    PoolingManager::PoolObject(node);
}

void ItemSupplies::Describe(Fields& fields) {
    Pickup::Describe(fields);
    fields("icon", icon);
}

void ItemSupplies::OnEnable() { Run(IEShowInTurn()); }

Routine ItemSupplies::IEShowInTurn() {
    // Needs at least one id. With three, the index runs 0, 1, 2, 0, a step every 1.5 s.
    for (index = 0;; index = (index + 1) % std::ssize(allItemIds)) {
        icon->sprite = ItemManager::SupplyIcon(allItemIds[index]);
        co_await Seconds(secondsPerSupply);
    }
}

REGISTER_COMPONENT(Pickup, ItemSupplies);
