#pragma once

namespace DataBalanceOverdrive {

/// The most charges that one run can use.
inline constexpr int OverdriveMaxCount = 3;

/// Seconds of beam.
constexpr float GetDuration() { return 6; }
/// The price of one charge. It follows the chapter, but only from one launch to the next.
int PriceRuby();

// A hit deals the larger of this minimum and this share of the target's maximum health.
float GetDamageMin(int enemyId);
float GetDamagePercent(int enemyId);

}  // namespace DataBalanceOverdrive
