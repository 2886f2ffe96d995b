/*
 * Works out from the saved values which quests can be claimed, and resets or counts their
 * progress.
 */
#include "screens/rewards/quests/quest_list.h"

#include <algorithm>

void QuestList::Reset() const {
    for (const int quest : targets().Keys()) {
        progress.Set(quest, 0);
        shownProgress.Set(quest, 0);
    }
}

std::vector<int> QuestList::Claimable() const {
    std::vector<int> quests;
    for (const auto& [quest, target] : targets()) {
        if (progress(quest) >= target && shownProgress(quest) > DataSaveQuest::claimed) {
            quests.push_back(quest);
        }
    }
    return quests;
}

void QuestList::CountClaims(int count) const {
    if (count <= 0) return;
    // Capped at the target: at 4 of 5, three more claims give 5.
    progress.Set(summaryQuest,
                 std::min(SaturatedSum(progress(summaryQuest), count), targets().at(summaryQuest)));
}
