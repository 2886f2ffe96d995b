#include "screens/rewards/quests/quest_rules.h"

#include <algorithm>

#include "app/events.h"
#include "data/save/data_save_quest.h"

namespace {

/// The daily or the weekly quests.
struct QuestList {
    OrderedMap<int, int> (*targets)();
    const Saved<int, int>& progress;
    const Saved<int, int>& shownProgress;

    bool IsCounting(int quest) const { return progress(quest) < targets().at(quest); }

    void Reset() const {
        for (const int quest : targets().Keys()) {
            progress.Set(quest, 0);
            shownProgress.Set(quest, 0);
        }
    }

    std::vector<int> Claimable() const {
        std::vector<int> quests;
        for (const auto& [quest, target] : targets()) {
            if (progress(quest) >= target && shownProgress(quest) > DataSaveQuest::claimed) {
                quests.push_back(quest);
            }
        }
        return quests;
    }
};

constexpr QuestList daily{DataBalanceQuest::AllDailyQuestProgressMaxValues,
                          DataSaveQuest::DailyQuestProgress, DataSaveQuest::SaveDailyQuestProgress};
constexpr QuestList weekly{DataBalanceQuest::AllWeeklyQuestProgressMaxValues,
                           DataSaveQuest::WeeklyQuestProgress,
                           DataSaveQuest::SaveWeeklyQuestProgress};

}  // namespace

bool QuestRules::AddDailyQuestProgress(int indexQuest, int addProgress) {
    if (!daily.IsCounting(indexQuest)) return false;
    // Stored before the event, so that a red dot sees the quest that this very step completes.
    daily.progress.Add(indexQuest, addProgress);
    if (AddWeeklyQuestProgress(WeeklyQuest::AdvanceDailyQuests, 1)) {
        Events::Post(EventID::OnCheckQuest);
    }
    return true;
}

bool QuestRules::AddWeeklyQuestProgress(int indexQuest, int addProgress) {
    if (!weekly.IsCounting(indexQuest)) return false;
    weekly.progress.Add(indexQuest, addProgress);
    return true;
}

void QuestRules::DailyResetStatic() {
    daily.Reset();
    AddWeeklyQuestProgress(WeeklyQuest::LogIn, 1);
    if (AddDailyQuestProgress(DailyQuest::LogIn, 1)) Events::Post(EventID::OnCheckQuest);
}

void QuestRules::WeelyResetStatic() { weekly.Reset(); }

std::vector<int> QuestRules::GetCompletedUnclaimedDailyQuests() { return daily.Claimable(); }

std::vector<int> QuestRules::GetCompletedUnclaimedWeeklyQuests() { return weekly.Claimable(); }

int QuestRules::CountCompletedUnclaimedQuests() {
    return static_cast<int>(daily.Claimable().size() + weekly.Claimable().size());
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
