/*
 * Reports currency changes to analytics before each write, while the getters still return the old
 * balance; gold spent also counts towards a daily quest.
 */
#include "data/save/data_save_resources.h"

#include "screens/rewards/quests/quest_rules.h"
#include "services/analytics/game_analyser.h"

namespace DataSaveResources {

void ReportRuby(int ruby) { GameAnalyser::LogCurrency("ruby", int64_t{ruby} - Ruby()); }

void ReportGold(int gold) {
    if (gold < Gold()) {
        QuestRules::AddDailyQuestProgress(DailyQuest::SpendGold, SaturatedDifference(Gold(), gold));
    }
    GameAnalyser::LogCurrency("gold", int64_t{gold} - Gold());
}

void ReportArenaMedal(int medals) {
    GameAnalyser::LogCurrency("medal", int64_t{medals} - ArenaMedal());
}

}  // namespace DataSaveResources
