#pragma once

#include "data/balance/lookup.h"

namespace DataBalanceReborn {

/// How often one squadron may be revived in a run.
inline constexpr int MaxStockRebornSquadron = 9;
/// In rubies, by the revives already used; the same on every level.
inline constexpr int allRebornCost[] = {150, 300, 600, 1200, 2400};
/// Squadrons from this index on are not the player's own, and cost half as much again.
inline constexpr int firstRentedSquadron = 3;

constexpr int GetRebornCost(int revivesUsed, int squadron) {
    const int cost = ClampedAt(allRebornCost, revivesUsed);
    return squadron >= firstRentedSquadron ? cost * 3 / 2 : cost;
}

}  // namespace DataBalanceReborn
