/*
 * Works out the ship's full health and wraps the damage handling of BaseHealth in shields, a last
 * stand and hit reports. A hit has to pass the shields, then the last stand is asked, and then
 * health is either set to 1 or the base class deals the damage. healthBeforeHit carries the
 * earlier health to ReportHit, which may be reached through OnEmptied or at the end of TakeDamage.
 * A separate routine restores health tick by tick if the fuselage's rank allows it.
 */
#include "play/ship/player_health.h"

#include <utility>

#include "app/events.h"
#include "data/balance/equipment/data_balance_fuselage.h"
#include "data/balance/equipment/data_balance_spaceship.h"
#include "data/save/data_save_spaceship.h"
#include "play/run/game_manager.h"
#include "play/run/game_session_tracker.h"
#include "play/ship/loadout.h"
#include "play/ship/player_health_bar.h"
#include "play/ship/player_shield.h"

namespace {

constexpr int healthStat = 0;

}  // namespace

void PlayerHealth::Describe(Fields& fields) {
    BaseHealth::Describe(fields);
    fields("playerShield", playerShield)("healthBar", healthBar);
}

void PlayerHealth::Wake() { onHpChanged.Add(healthBar.Get(), &PlayerHealthBar::OnHpChanged); }

void PlayerHealth::Initialize() {
    BaseHealth::Initialize();
    GameManager::Instance()->isInitPlayerHp = true;
    CheckStartStarRegen();
}

// Both bonuses are shares of the base and do not compound: base 1000 with a supply of 0.2 and
// drone support of 0.1 gives 200 + 1000 + 100 = 1300. Without a ship id the present startHp is
// returned, so setting it again changes nothing.
float PlayerHealth::FullHealth(float addBySupply) const {
    if (spaceshipId < 0) return startHp;
    const float base = SpaceshipBaseStat::GetValueWithLevel(
        spaceshipId, healthStat, DataSaveSpaceship::GetRank(spaceshipId),
        DataSaveSpaceship::GetLevel(spaceshipId, healthStat));
    const float support = DroneSupport(allDroneIds, DroneSupportType::IncreaseSpaceshipHP);
    return base * addBySupply + base + base * support;
}

void PlayerHealth::SetStartHealthPoint() { startHp = FullHealth(0); }

void PlayerHealth::SetStartHealthPoint(float addBySupply) {
    startHp = FullHealth(addBySupply);
    // Listeners are told although currentHp stays the same, because the full value it is measured
    // against has changed.
    onHpChanged(*this);
}

void PlayerHealth::TakeDamage(const Damager& damager, bool ignoreInvincible) {
    // Asked first, so that a one-hit shield is not spent while the protective one holds. Neither
    // case posts the damage event.
    if (playerShield->IsHasProtectiveShield()) return;
    if (playerShield->IsHasShieldOneHit()) return playerShield->BreakShieldOneHit();

    healthBeforeHit = currentHp;
    const bool survives = SurvivesByLastStand(damager);
    Events::Post(EventID::OnPlayerTakeDamage);
    survives ? SetCurrentHealth(1) : BaseHealth::TakeDamage(damager, ignoreInvincible);
    ReportHit(false);
}

// A blow that kills is counted before the death is told, which reports the damage of its wave.
void PlayerHealth::OnEmptied() {
    ReportHit(true);
    BaseHealth::OnEmptied();
}

void PlayerHealth::ReportHit(bool isFatal) {
    // Taking the value also clears it, so a hit is reported once. After a fatal report from
    // OnEmptied, the second call compares currentHp with itself and sends nothing.
    const float before = std::exchange(healthBeforeHit, std::nullopt).value_or(currentHp);
    if (currentHp < before) GameSessionTracker::OnPlayerHit(before - currentHp, startHp, isFatal);
}

bool PlayerHealth::SurvivesByLastStand(const Damager& damager) const {
    // Damage equal to currentHp counts as lethal. The callback is reached only for such a hit, so
    // a check that spends something is not asked in vain.
    const bool isLethal = !igroneDamageTaken && !IsInactive() && damager.damage >= currentHp;
    return isLethal && onLastStandCheck && onLastStandCheck();
}

void PlayerHealth::CheckStartStarRegen() {
    // Keeps a repeated Initialize from leaving two regen loops running.
    regenRoutine.Stop();
    if (spaceshipId < 0) return;
    if (DataBalanceFuselage::IsHasRegen(DataSaveSpaceship::GetRank(spaceshipId))) {
        regenRoutine = Run(IEStarRegen());
    }
}

Routine PlayerHealth::IEStarRegen() {
    for (;;) {
        co_await Seconds(DataBalanceFuselage::RegenTickTime);
        // Skips the tick without ending the loop, so healing resumes once the ship is active and
        // hurt again.
        if (IsInactive() || currentHp >= startHp) continue;
        SetCurrentHealth(currentHp + DataBalanceFuselage::RegenPercentPerTick * startHp);
    }
}

REGISTER_COMPONENT(PlayerHealth);
