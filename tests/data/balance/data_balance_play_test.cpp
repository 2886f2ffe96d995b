/*
 * Takes the campaign's saved progress through winning stages, opening a chapter with stars, and
 * repairing a target stage and a chapter that disagree. A chapter holds ten stages and both values
 * count from 0, so chapter 3 begins at stage 30. The repair relies on this to derive one value
 * from the other.
 */
#include "data/balance/data_balance_play.h"

#include <gmock/gmock.h>

#include "data/home_notices.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_play.h"
#include "support/scene_test.h"

using namespace DataBalancePlay;
using DataSavePlay::ChapterUnlocked;
using DataSavePlay::StageTarget;
using testing::ElementsAre;
using CampaignProgress = SceneTest;

TEST_F(CampaignProgress, AChapterEndsInAGateOfStars) {
    DataSaveEquipments::CheckInit();
    // Each win moves the target on by one, except that of stage 9: there the target waits until
    // the next chapter is opened.
    for (int stage = 0; stage < 10; ++stage) {
        EXPECT_EQ(StageTarget(), stage);
        EXPECT_FALSE(IsCanUnlockChapter(1));
        DataSavePlay::SetStageStarNumber(stage, 0, {true, false, false});
        CheckAndUnlockNewStage();
    }
    EXPECT_EQ(StageTarget(), 9);
    EXPECT_TRUE(IsCanUnlockChapter(1));
    EXPECT_FALSE(IsCanUnlockChapter(2));
    // Taking back one star leaves 9 and closes the gate that 10 had opened. UnlockNewChapter goes
    // ahead all the same, so asking IsCanUnlockChapter first is up to the caller.
    DataSavePlay::SetStageStarNumber(3, 0, {});
    EXPECT_FALSE(IsCanUnlockChapter(1));

    HomeNotices::IsNextStage = false;
    UnlockNewChapter();
    EXPECT_EQ(StageTarget(), 10);
    EXPECT_TRUE(HomeNotices::IsNextStage);
    EXPECT_TRUE(DataSaveEquipments::IsSquadronUnlocked(1));
    const DataSalePack zoneSale{-1, TypeSale::SaleZone};  // at stage 5 and at the new chapter
    EXPECT_THAT(HomeNotices::AllSalePacks, ElementsAre(zoneSale, zoneSale));
    EXPECT_EQ(GetChapterUnlockStarCount(9), 810);
}

TEST_F(CampaignProgress, RepairRaisesWhicheverLagsBehind) {
    StageTarget.Set(37);
    ChapterUnlocked.Set(1);
    RepairProgress();
    EXPECT_EQ(ChapterUnlocked(), 3);
    EXPECT_THAT(TakeLog(), testing::HasSubstr("[RepairProgress] ChapterUnlocked 1 -> 3"));

    StageTarget.Set(5);
    RepairProgress();
    EXPECT_EQ(StageTarget(), 30);
    EXPECT_THAT(TakeLog(), testing::HasSubstr("[RepairProgress] StageTarget 5 -> 30"));
}

struct DamagedTarget {
    const char* what;
    int storedTarget;
    int storedChapter;
    int lastStageWithStars;  // stars on every stage up to it, none for -1
    int target;
    int chapter;
};

// GoogleTest finds this function by argument-dependent lookup and prints the name in place of the
// raw bytes.
void PrintTo(const DamagedTarget& fault, std::ostream* out) { *out << fault.what; }

class ProgressFromStars : public CampaignProgress,
                          public testing::WithParamInterface<DamagedTarget> {};

// The chapter follows the target: a last win at 25 gives 26, and 26 / 10 = 2. A last win at 9
// gives 9, as the next chapter is not open yet, and a target already ahead at 30 is not lowered.
TEST_P(ProgressFromStars, RaiseTheTargetToOnePastTheLastStageWon) {
    const DamagedTarget& fault = GetParam();
    PlayerPreferences::SetInt(StageTarget.key, fault.storedTarget);
    PlayerPreferences::SetInt(ChapterUnlocked.key, fault.storedChapter);
    for (int stage = 0; stage <= fault.lastStageWithStars; ++stage)
        DataSavePlay::SetStageStarNumber(stage, 0, {true, false, false});

    RepairProgress();
    TakeLog();
    EXPECT_EQ(StageTarget(), fault.target);
    EXPECT_EQ(ChapterUnlocked(), fault.chapter);
}

// clang-format off
const DamagedTarget damagedTargets[] = {
    // stored target and chapter, the last stage won, what target and chapter become
    {"WonTheFirstEight",       -1,  0,  7,  8, 0},
    {"WonIntoTheThirdChapter", -1,  2, 25, 26, 2},
    {"ChapterLostToo",         -1, -1, 25, 26, 2},
    {"WaitsAtTheGate",         -1,  0,  9,  9, 0},
    {"AlreadyAhead",           30,  3,  7, 30, 3},
    {"NeverWon",               -1,  0, -1,  0, 0},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(CampaignProgress, ProgressFromStars, testing::ValuesIn(damagedTargets),
                         [](const auto& info) { return std::string(info.param.what); });
