#pragma once

// How the run that is set up scales its enemies. An enemy's id is its pool id.

inline constexpr int firstBossId = 37000;

/// Bosses take only a small part of the damage that is dealt as a share of health.
constexpr bool IsBossId(int id) { return id >= firstBossId; }

namespace DataBalanceEnemyHp {

/// The boss of the first stage, whose health on that stage is not its template's.
inline constexpr int IdBossMap1 = 39004;
/// A factor on all campaign health, for trying out the balance.
inline float testBalence = 1;

float GetRealHp(int id, int wave, float baseHp, int phase);

}  // namespace DataBalanceEnemyHp

namespace DataBalanceEnemyDamage {

/// A factor on all campaign damage, for trying out the balance.
inline float testBalence = 1;

float GetEnemyDamage(float baseDamage);

}  // namespace DataBalanceEnemyDamage

namespace DataBalanceDropItems {

/// The gold that one dying enemy scatters; for small enemies it is a matter of luck.
int GetGoldDrop(int id);

}  // namespace DataBalanceDropItems
