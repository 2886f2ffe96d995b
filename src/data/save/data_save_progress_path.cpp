/*
 * Reports XP gains and newly collected nodes to analytics, and counts the gains towards quests.
 */
#include "data/save/data_save_progress_path.h"

#include "screens/flow/instruction_manager.h"
#include "screens/rewards/quests/quest_rules.h"
#include "services/analytics/game_analyser.h"

namespace DataSaveProgressPath {

// A developer starts on the first node.
int DefaultXP() { return InstructionManager::IgroneProgress() ? 10 : 0; }

void ReportXP(int xp) {
    // Runs before the write, so XP() is still the old total: going from 100 to 130 gives 30.
    const int gain = SaturatedDifference(xp, XP());
    GameAnalyser::LogCurrency("xp", gain);
    if (gain <= 0) return;
    QuestRules::AddDailyQuestProgress(DailyQuest::GainXP, gain);
    QuestRules::AddWeeklyQuestProgress(WeeklyQuest::GainXP, gain);
}

void ReportCollected(int node, bool isCollected) {
    if (isCollected && !IsCollected(node)) GameAnalyser::LogProgressNode(node);
}

}  // namespace DataSaveProgressPath
