#pragma once

#include "data/save/saved.h"

namespace DataSaveOfflineRewards {

// Time keys: the last collect, and the first launch of a new save.
inline constexpr std::string_view keyTimeOffline = "KEY_TIME_OFFLINE";
inline constexpr std::string_view keyFirstOpen = "KEY_FIRST_OPEN_OFFLINE";

/// Real seconds of the first day's fast refill that are used up.
inline constexpr Saved<int> FastRefillUsedSeconds{.key = "OFFLINE_FAST_REFILL_USED",
                                                  .range = SavedRange::amount};
// Quick collects taken today, for an advert and for rubies.
inline constexpr Saved<int> TimelessFreeCollectCount{.key = "FREE_COLLECT_OFFLINE_REWARDS",
                                                     .range = SavedRange::amount};
inline constexpr Saved<int> TimelessRubyCollectCount{.key = "RUBY_COLLECT_OFFLINE_REWARDS",
                                                     .range = SavedRange::amount};

/// A save that has progress already never gets the stamp, and so no fast refill.
void StampFirstOpenIfNew();
/// Less than 24 hours have passed since the first launch.
bool IsFirstDay();
/// The seconds that count now: the most there can be before the first collect, and after the
/// clock was set back.
double GetTimeOffline();
/// Restarts the clock after a collect.
void ResetTime();
void DailyReset();

}  // namespace DataSaveOfflineRewards
