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
    for (int stage = 0; stage < 10; ++stage) {
        EXPECT_EQ(StageTarget(), stage);
        EXPECT_FALSE(IsCanUnlockChapter(1));
        DataSavePlay::SetStageStarNumber(stage, 0, {true, false, false});
        CheckAndUnlockNewStage();
    }
    EXPECT_EQ(StageTarget(), 9);
    EXPECT_TRUE(IsCanUnlockChapter(1));
    EXPECT_FALSE(IsCanUnlockChapter(2));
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
