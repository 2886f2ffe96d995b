#pragma once

#include "data/save/saved.h"

/// By quest: what has been counted, which may pass the target, and how much of it the board has
/// shown.
namespace DataSaveQuest {

/// The shown progress of a quest whose reward has been taken.
inline constexpr int claimed = -1;
inline constexpr Range<int> shownProgress{.lowest = claimed};

inline constexpr Saved<int, int> DailyQuestProgress{.key = "DAILY_QUEST_PROGRESS_{0}",
                                                    .range = SavedRange::amount};
inline constexpr Saved<int, int> SaveDailyQuestProgress{.key = "DAILY_QUEST_SAVE_PROGRESS_{0}",
                                                        .range = shownProgress};
inline constexpr Saved<int, int> WeeklyQuestProgress{.key = "WEEKLY_QUEST_PROGRESS_{0}",
                                                     .range = SavedRange::amount};
inline constexpr Saved<int, int> SaveWeeklyQuestProgress{.key = "WEEKLY_QUEST_SAVE_PROGRESS_{0}",
                                                         .range = shownProgress};

}  // namespace DataSaveQuest
