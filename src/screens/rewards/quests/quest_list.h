#pragma once

#include "data/balance/rewards/data_balance_quest.h"
#include "data/save/data_save_quest.h"

/// The daily or the weekly quests: their table and their saved progress.
struct QuestList {
    /// The first quest of either list counts the claims of the others.
    static constexpr int summaryQuest = 0;

    std::string_view kind;
    OrderedMap<int, int> (*targets)();
    OrderedMap<int, std::vector<Gift>> (*rewards)();
    std::string (*name)(int quest);
    const Saved<int, int>& progress;
    const Saved<int, int>& shownProgress;

    bool IsCounting(int quest) const { return progress(quest) < targets().at(quest); }
    void Reset() const;
    std::vector<int> Claimable() const;
    /// Adds to the summary quest, up to its target.
    void CountClaims(int count) const;
};

inline constexpr QuestList dailyQuests{"daily",
                                       DataBalanceQuest::AllDailyQuestProgressMaxValues,
                                       DataBalanceQuest::AllDailyQuestRewards,
                                       DataBalanceQuest::GetDailyQuestName,
                                       DataSaveQuest::DailyQuestProgress,
                                       DataSaveQuest::SaveDailyQuestProgress};
inline constexpr QuestList weeklyQuests{"weekly",
                                        DataBalanceQuest::AllWeeklyQuestProgressMaxValues,
                                        DataBalanceQuest::AllWeeklyQuestRewards,
                                        DataBalanceQuest::GetWeeklyQuestName,
                                        DataSaveQuest::WeeklyQuestProgress,
                                        DataSaveQuest::SaveWeeklyQuestProgress};
