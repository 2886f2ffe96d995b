#pragma once

#include <string>

/// The numbers of the fuselage skills and star perks. Times are seconds; a percent is a share of
/// full health. "FuselageN" names the skill component, which a template may give to any fuselage.
namespace DataBalanceFuselage {

inline constexpr float Cooldown = 45;
inline constexpr float RegenPercentPerTick = 0.01f;
inline constexpr float RegenTickTime = 1;
inline constexpr float LastStandHealthThreshold = 0.25f;
inline constexpr float LastStandShieldDuration = 3;

// The perks of stars 2 to 5
constexpr int GetSkillCharges(int rank) { return rank > 0 ? 2 : 1; }
constexpr bool IsHasSkillSubEffect(int rank) { return rank > 1; }
constexpr bool IsHasRegen(int rank) { return rank > 2; }
constexpr bool IsHasLastStand(int rank) { return rank > 3; }

// What the third star adds to each skill
inline constexpr float SubEffectStunOfFuselage1 = 2;
inline constexpr int SubEffectBonusItemOfFuselage2 = 1;
inline constexpr float SubEffectShieldBonusOfFuselage2 = 2;
inline constexpr float SubEffectLaserBoostOfFuselage3 = 2;  // divides the charge time
inline constexpr float SubEffectSawScaleOfFuselage5 = 1.45f;
inline constexpr float SubEffectSawDurationOfFuselage5 = 2;
inline constexpr int SubEffectSweepCountOfFuselage6 = 8;

// A skill's hit deals the larger of its minimum and its percent of the target's health.
inline constexpr float GetShockWaveDamageMinOfFuselage1 = 22000;
inline constexpr float GetShockWaveDamagePercentOfFuselage1 = 0.005f;
inline constexpr float GetShockWaveDamageBossMinOfFuselage1 = 0;
inline constexpr float GetShockWaveDamageBossPercentOfFuselage1 = 0.002f;

inline constexpr float GetShieldDurationOfFuselage2 = 3;

inline constexpr float GetShockWaveDamageMinOfFuselage3 = 36000;
inline constexpr float GetShockWaveDamagePercentOfFuselage3 = 0.0033f;
inline constexpr float GetShockWaveDamageBossMinOfFuselage3 = 0;
inline constexpr float GetShockWaveDamageBossPercentOfFuselage3 = 0.0015f;
inline constexpr float GetShieldDurationOfFuselage3 = 5;
inline constexpr float GetHealStartOfFuselage3 = 0.3f;    // at once
inline constexpr float GetHealPercentOfFuselage3 = 0.3f;  // over the shield's time

inline constexpr float GetShieldDurationOfFuselage4 = 5;
/// From this pool id on, the fourth skill treats its target as a boss.
inline constexpr int firstLargeEnemyId = 36000;
constexpr float GetDamageMinOfFuselage4(int idEnemy) {
    return idEnemy < firstLargeEnemyId ? 248888 : 0;
}
constexpr float GetDamagePercentOfFuselage4(int idEnemy) {
    return idEnemy < firstLargeEnemyId ? 0.06f : 0.0058f;
}

inline constexpr float GetDamageMinOfFuselage5 = 16800;
inline constexpr float GetDamagePercentOfFuselage5 = 0.00369f;
inline constexpr float GetDamageBossMinOfFuselage5 = 1;
inline constexpr float GetDamageBossPercentOfFuselage5 = 0.0011f;

inline constexpr float GetShieldDurationOfFuselage6 = 6.8f;
inline constexpr float GetDamageMinOfFuselage6 = 69999;
inline constexpr float GetDamagePercentOfFuselage6 = 0.011f;
inline constexpr float GetDamageBossMinOfFuselage6 = 0;
inline constexpr float GetDamageBossPercentOfFuselage6 = 0.00245f;

std::string GetPerkText(int idFuselage, int star);
/// Rich text, a line for each star; those not yet reached are grey.
std::string GetStarPerkListText(int idFuselage, int rank);
std::string GetStarPerkListTextShort(int idFuselage, int rank);
/// Empty at the highest rank.
std::string GetNextStarPerkText(int idFuselage, int rank);

}  // namespace DataBalanceFuselage
