#pragma once

#include <span>
#include <vector>

#include "data/balance/rewards/data_balance_quest.h"

/// Counting and resetting quests. It works on the save alone, with or without a quest board.
struct QuestRules {
    /// Counts while the quest is short of its target and says whether it did. The caller posts
    /// `OnCheckQuest` then.
    static bool AddDailyQuestProgress(int indexQuest, int addProgress);
    static bool AddWeeklyQuestProgress(int indexQuest, int addProgress);

    /// Starts the day's quests over and counts the login. On Mondays the weekly reset goes first.
    static void DailyResetStatic();
    static void WeelyResetStatic();

    // Quests whose reward waits to be claimed.
    static std::vector<int> GetCompletedUnclaimedDailyQuests();
    static std::vector<int> GetCompletedUnclaimedWeeklyQuests();
    static bool IsHasDailyQuestComplete() { return !GetCompletedUnclaimedDailyQuests().empty(); }
    static bool IsHasWeeklyQuestComplete() { return !GetCompletedUnclaimedWeeklyQuests().empty(); }
    static int CountCompletedUnclaimedQuests();

    static bool IsStackableGift(GiftType type);
    /// Sums the stackable gifts that differ only in number, in the order of first appearance.
    static std::vector<Gift> MergeGifts(std::span<const Gift> gifts);
};
