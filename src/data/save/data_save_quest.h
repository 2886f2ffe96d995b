#pragma once

#include "data/save/saved.h"

/// By quest: what has been counted, which may pass the target, and how much of it the board has
/// shown.
namespace DataSaveQuest {

/// The shown progress of a quest whose reward has been taken.
inline constexpr int claimed = -1;

inline constexpr Saved<int, int> DailyQuestProgress{"DAILY_QUEST_PROGRESS_{0}"};
inline constexpr Saved<int, int> SaveDailyQuestProgress{"DAILY_QUEST_SAVE_PROGRESS_{0}"};
inline constexpr Saved<int, int> WeeklyQuestProgress{"WEEKLY_QUEST_PROGRESS_{0}"};
inline constexpr Saved<int, int> SaveWeeklyQuestProgress{"WEEKLY_QUEST_SAVE_PROGRESS_{0}"};

}  // namespace DataSaveQuest
