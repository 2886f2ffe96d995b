/*
 * Applies healing and timed pickups and shows them in cells of the HUD. Extend adds time to a
 * Countdown and Update runs it down, but only while its type has a cell in listTimers; when the
 * time is up the cell goes and the effect's signal sends false. The effects take hold at once,
 * while separate routines fly an icon to the cell or a spark to the health bar.
 */
#include "play/ship/player_item_timer.h"

#include "app/pool/pooling_manager.h"
#include "engine/render/sprite.h"
#include "play/run/base_health.h"
#include "play/run/data_collect.h"
#include "play/run/items/item_manager.h"
#include "play/ship/hud_flight.h"

namespace {

constexpr int healSparkId = 90018;
constexpr int timedIconId = 93005;
constexpr int healIconId = 93006;
constexpr int lootIconId = 93008;
constexpr float healShare = 0.2f;

// An icon swells ever faster, rests, flies to its cell and shrinks into it.
constexpr float iconStartScale = 0.2f;
constexpr float iconPeakScale = 1.4f;
constexpr float iconStartGrowth = 0.6f;
constexpr float iconGrowthPerFrame = 0.2f;
constexpr float iconRest = 0.1f;
constexpr float iconShrinkSpeed = 4;

// Speed is in scale units a second and grows by gainPerFrame after each frame: 0.6, 0.8, 1.0 and
// so on for a swelling icon. The exact comparison can end the loop because MoveTowards stops on
// the target and does not step past it.
Routine ScaleTo(Ref<Node> icon, float target, float speed, float gainPerFrame) {
    for (; icon->LocalScale().x != target; speed += gainPerFrame) {
        icon->SetLocalScale(MoveTowards(icon->LocalScale().x, target, speed * Time::Delta()));
        co_await NextFrame();
    }
}

}  // namespace

void PlayerItemTimer::Describe(Fields& fields) {
    fields("health", health)("cellPattern", cellPattern)("hpBarPoint", hpBarPoint);
    fields("fxHeal", fxHeal);
}

void PlayerItemTimer::Update() {
    for (Countdown* effect : {&superPowerUp, &superPowerUpDrone, &x2Drone, &heal}) {
        CountDown(*effect);
    }
}

void PlayerItemTimer::CountDown(Countdown& effect) {
    const auto cell = listTimers.find(effect.type);
    if (cell == listTimers.end()) return;

    effect.timeLeft = std::max(effect.timeLeft - Time::Delta(), 0.f);
    cell->second->SetAmount(effect.timeLeft / effect.duration);
    if (effect.timeLeft > 0) return;

    cell->second->node->Destroy();
    // Erased before the signal is sent, so a listener that picks up a new effect finds no dying
    // cell. With the cell gone, the next frame returns early and the end is told once.
    listTimers.erase(cell);
    if (effect.onSwitched) (*effect.onSwitched)(false);
}

void PlayerItemTimer::Extend(Countdown& effect, Vec2 position) {
    // Tested before time is added, so extending a running effect does not send a second start.
    if (effect.timeLeft <= 0) (*effect.onSwitched)(true);
    // Picked up with 4 of 6 seconds left, the effect has 10, and the cell is then given 10 / 6, a
    // value above 1.
    effect.timeLeft += effect.duration;
    Run(MoveItem(timedIconId, position, GetItemTimer(effect.type)));
}

void PlayerItemTimer::OnGetItemHealHP(Vec2 position) {
    Run(IEHealSpark(position));
    if (!health->IsAlive()) return;
    // Read and cleared in one step, so the flag makes a single heal full. A dead ship has already
    // returned and leaves it set.
    const bool isFull = std::exchange(ItemManager::Instance()->isHealFull, false);
    health->SetCurrentHealth(health->currentHp + health->startHp * (isFull ? 1 : healShare));
    fxHeal();
}

void PlayerItemTimer::OnGetItemFullHp(Vec2 position) {
    Run(IEHealSpark(position));
    // Set and not added, so another pickup restarts the 3 seconds. They time only the cell, as the
    // health is given at once.
    heal.timeLeft = heal.duration;
    if (health->IsAlive()) health->GainHealthPercent(1, 0, 0);
    fxHeal();
    Run(MoveItem(healIconId, position, GetItemTimer(TypeItem::Heal)));
}

void PlayerItemTimer::OnGetLootBox(Vec2 position) {
    const Ref<ItemTimer> cell = GetItemTimer(TypeItem::LootBox);
    cell->node->SetSiblingIndex(0);
    cell->SetAmount(static_cast<float>(++DataCollect::LootBox));
    Run(MoveItem(lootIconId, position, cell));
}

Ref<ItemTimer> PlayerItemTimer::GetItemTimer(TypeItem type) {
    // Indexing the map inserts an empty Ref for a new type. As cell is a reference into the map,
    // the assignment of the clone below also stores it there.
    Ref<ItemTimer>& cell = listTimers[type];
    if (cell) return cell;
    cell = Clone(cellPattern, cellPattern->node->Parent());
    cell->SetType(type, type == TypeItem::LootBox ? TypeItemTimer::None : TypeItemTimer::Timer);
    cell->node->SetActive(true);
    return cell;
}

// The cell is taken by value because callers pass a temporary, which would be gone after the first
// suspension.
Routine PlayerItemTimer::MoveItem(int poolId, Vec2 start, Ref<ItemTimer> cell) {
    const Ref<Node> icon = PoolingManager::Show(poolId, start);
    if (!icon) co_return;
    icon->GetInChildren<Sprite>()->sprite = cell->Icon();
    icon->SetLocalScale(iconStartScale);

    co_await ScaleTo(icon, iconPeakScale, iconStartGrowth, iconGrowthPerFrame);
    co_await Seconds(iconRest);
    co_await FlyToHud(icon, cell->node);
    // A gain of 0 keeps the speed even: from 1.4 to 1 at 4 a second takes 0.1 seconds.
    co_await ScaleTo(icon, 1, iconShrinkSpeed, 0);
    PoolingManager::PoolObject(icon);
}

Routine PlayerItemTimer::IEHealSpark(Vec2 start) {
    const Ref<Node> spark = PoolingManager::Show(healSparkId, start);
    if (!spark) co_return;
    co_await FlyToHud(spark, hpBarPoint);
    PoolingManager::PoolObject(spark);
}

REGISTER_COMPONENT(PlayerItemTimer);
