/*
 * Keeps a component alive across scenes whose check in each frame restarts the daily counters once
 * a new local day is reported. The event goes out last, so that its listeners find the counters
 * already reset.
 */
#include "screens/rewards/time_manager.h"

#include "app/events.h"
#include "app/my_library.h"
#include "data/save/data_save_offline_rewards.h"
#include "data/save/data_save_shop.h"
#include "data/save/data_save_tutorial.h"
#include "platform/clock.h"
#include "screens/rewards/quests/quest_rules.h"

void TimeManager::CreateInstance() {
    const Ref<Node> node = Node::Create("TimeManager");
    // Without this the node would go with the scene it was made in, and the daily check with it.
    node->KeepAcrossScenes();
    node->Add<TimeManager>();
}

void TimeManager::CheckDailyLogIn() {
    if (!MyLibrary::IsNewDayLocalTime("DAILY_LOG_IN")) return;
    // The week goes first, so that today's login counts into the new one.
    if (platform::Clock::Now().DayOfWeek() == platform::Weekday::Monday) {
        QuestRules::WeelyResetStatic();
    }
    QuestRules::DailyResetStatic();
    DataSaveShop::ResetBlueprintDailyCount.Set(0);
    DataSaveTutorial::CountShowDay.Set(0);
    DataSaveOfflineRewards::DailyReset();
    Events::Post(EventID::OnLogInNewDay);
}
