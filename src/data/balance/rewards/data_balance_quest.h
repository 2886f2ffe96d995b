#pragma once

#include <string>
#include <vector>

#include "data/gift.h"
#include "engine/core/ordered_map.h"

// Quests by what they count. The numbers are part of the saved keys.
namespace DailyQuest {
enum : int { ClaimQuests, LogIn, OpenBoxes, GainXP, SpendGold, FinishRuns, WinRuns };
}
namespace WeeklyQuest {
enum : int {
    ClaimQuests,
    KillEnemies,
    BeatBosses,
    GainXP,
    FinishRuns,
    LogIn,
    AdvanceDailyQuests,
    RankUp,
    LevelUp,
    OpenBoxes,
};
}

namespace DataBalanceQuest {

std::string GetDailyQuestName(int index);
std::string GetWeeklyQuestName(int index);

// By quest, in order.
OrderedMap<int, std::vector<Gift>> AllDailyQuestRewards();
OrderedMap<int, std::vector<Gift>> AllWeeklyQuestRewards();
OrderedMap<int, int> AllDailyQuestProgressMaxValues();
OrderedMap<int, int> AllWeeklyQuestProgressMaxValues();

}  // namespace DataBalanceQuest
