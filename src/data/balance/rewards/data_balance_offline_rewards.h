#pragma once

#include <vector>

#include "data/gift.h"

/// What piles up while the player is away. Times are seconds.
namespace DataBalanceOfflineRewards {

inline constexpr double MaxTimeOffline = 21600;

/// What one quick collect is worth.
inline constexpr double QuickTimeOffline = 10800;
inline constexpr int PriceQuickCollect = 100;
// Quick collects a day, for an advert and for rubies.
inline constexpr int NumberTimelessFreeCollect = 2;
inline constexpr int NumberTimelessRubyCollect = 2;

// On a player's first day the rewards fill up in this much real time, this many times.
inline constexpr double FastRefillTime = 2700;
inline constexpr int MaxFastRefillCount = 2;
inline constexpr double FastRefillScale = MaxTimeOffline / FastRefillTime;
inline constexpr double FastRefillBudget = FastRefillTime * MaxFastRefillCount;

bool IsFastRefillActive();

// The rates rise with the level on the progress path.
float GetGoldSpeedPerHours();
float GetXpSpeedPerHours();
float GetBlueprintSpeedPerHours();

std::vector<Gift> GetOfflineRewards(double seconds);

}  // namespace DataBalanceOfflineRewards
