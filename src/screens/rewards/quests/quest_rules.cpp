/*
 * Counts progress on daily and weekly quests in the save, resets both lists and merges gifts for a
 * claim. A daily step that counts also advances the weekly quest for daily progress.
 */
#include "screens/rewards/quests/quest_rules.h"

#include <algorithm>

#include "app/events.h"
#include "screens/rewards/quests/quest_list.h"

bool QuestRules::AddDailyQuestProgress(int indexQuest, int addProgress) {
    if (!dailyQuests.IsCounting(indexQuest)) return false;
    // Stored before the event, so that a red dot sees the quest that this very step completes.
    dailyQuests.progress.Add(indexQuest, addProgress);
    // Adds one for each counted step, whatever its `addProgress`. The event is posted here because
    // the return value tells the caller only about the daily quest.
    if (AddWeeklyQuestProgress(WeeklyQuest::AdvanceDailyQuests, 1)) {
        Events::Post(EventID::OnCheckQuest);
    }
    return true;
}

bool QuestRules::AddWeeklyQuestProgress(int indexQuest, int addProgress) {
    if (!weeklyQuests.IsCounting(indexQuest)) return false;
    weeklyQuests.progress.Add(indexQuest, addProgress);
    return true;
}

void QuestRules::DailyResetStatic() {
    // Goes first, or it would wipe the daily login counted below. The weekly login is stored
    // before the event is posted.
    dailyQuests.Reset();
    AddWeeklyQuestProgress(WeeklyQuest::LogIn, 1);
    if (AddDailyQuestProgress(DailyQuest::LogIn, 1)) Events::Post(EventID::OnCheckQuest);
}

void QuestRules::WeelyResetStatic() { weeklyQuests.Reset(); }

std::vector<int> QuestRules::GetCompletedUnclaimedDailyQuests() { return dailyQuests.Claimable(); }

std::vector<int> QuestRules::GetCompletedUnclaimedWeeklyQuests() {
    return weeklyQuests.Claimable();
}

int QuestRules::CountCompletedUnclaimedQuests() {
    return static_cast<int>(dailyQuests.Claimable().size() + weeklyQuests.Claimable().size());
}

bool QuestRules::IsStackableGift(GiftType type) {
    using enum GiftType;
    constexpr GiftType singles[] = {Equipment, Spaceship, RandomGift, RandomBlueprint, Frame};
    return std::ranges::count(singles, type) == 0;
}

std::vector<Gift> QuestRules::MergeGifts(std::span<const Gift> gifts) {
    std::vector<Gift> merged;
    for (const Gift& gift : gifts) {
        const auto stack = std::ranges::find_if(merged, [&](Gift other) {
            // Matching the number on a copy makes the comparison cover everything else, so 50 and
            // 30 of the same stackable gift become 80.
            other.number = gift.number;
            return other == gift;
        });
        if (stack != merged.end() && IsStackableGift(gift.type)) {
            stack->number += gift.number;
        } else {
            merged.push_back(gift);
        }
    }
    return merged;
}
