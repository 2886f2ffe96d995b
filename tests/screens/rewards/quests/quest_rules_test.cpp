/*
 * Checks how quest progress is counted, completed, claimed and reset, and how rewards are merged.
 * Progress comes in through the rules or through changes to the saved XP, and is read back from
 * the saved quest values.
 */
#include "screens/rewards/quests/quest_rules.h"

#include <gmock/gmock.h>

#include "app/events.h"
#include "data/save/data_save_progress_path.h"
#include "data/save/data_save_quest.h"
#include "support/scene_test.h"

using namespace DataSaveQuest;
using testing::ElementsAre;
using Quests = SceneTest;

TEST_F(Quests, GainedXPCountsUntilTheTargetIsPassed) {
    // Zero and negative gains are skipped. The daily quest counts 190 + 50 = 240 and then ignores
    // the last 50, so an overshoot is kept but not extended; the weekly one goes on to 290.
    for (const int gain : {190, 0, -20, 50, 50}) DataSaveProgressPath::XP.Add(gain);
    EXPECT_EQ(DailyQuestProgress(DailyQuest::GainXP), 240);
    EXPECT_EQ(WeeklyQuestProgress(WeeklyQuest::GainXP), 290);
    EXPECT_EQ(WeeklyQuestProgress(WeeklyQuest::AdvanceDailyQuests), 2);
    EXPECT_THAT(QuestRules::GetCompletedUnclaimedDailyQuests(), ElementsAre(DailyQuest::GainXP));
}

TEST_F(Quests, AListenerSeesTheQuestThatWasJustCompleted) {
    bool isDotShown = false;
    const auto dot = Build("{}");
    // The listener asks the rules from inside the event, so progress has to be stored before the
    // event is sent.
    Events::Listen(EventID::OnCheckQuest, &*dot,
                   [&] { isDotShown = QuestRules::IsHasDailyQuestComplete(); });
    QuestRules::AddDailyQuestProgress(DailyQuest::SpendGold, 5000);
    EXPECT_TRUE(isDotShown);
}

TEST_F(Quests, AClaimedQuestReturnsWithTheNextReset) {
    // Each daily reset completes the log-in quest again although it was claimed the day before.
    // Five of them also complete the weekly one.
    for (int day = 0; day < 5; ++day) {
        QuestRules::DailyResetStatic();
        EXPECT_THAT(QuestRules::GetCompletedUnclaimedDailyQuests(), ElementsAre(DailyQuest::LogIn));
        SaveDailyQuestProgress.Set(DailyQuest::LogIn, claimed);
        EXPECT_FALSE(QuestRules::IsHasDailyQuestComplete());
    }
    EXPECT_THAT(QuestRules::GetCompletedUnclaimedWeeklyQuests(), ElementsAre(WeeklyQuest::LogIn));
    QuestRules::WeelyResetStatic();
    EXPECT_EQ(QuestRules::CountCompletedUnclaimedQuests(), 0);
}

TEST_F(Quests, RewardsMergeByKindAndId) {
    using enum GiftType;
    const Gift gifts[] = {{Gold, 1000}, {Key, 1, 0},   {Gold, 2000},
                          {Key, 1, 1},  {Frame, 1, 2}, {Frame, 1, 2}};
    // Gold adds up at the place of its first entry, and keys with different ids stay apart. The
    // two frames stay separate even though their ids match.
    EXPECT_THAT(QuestRules::MergeGifts(gifts),
                ElementsAre(Gift{Gold, 3000}, gifts[1], gifts[3], gifts[4], gifts[5]));
}
