/*
 * Walks the campaign's target stage through the feature unlocks, and pins one chapter's gift and
 * the avatars of the fuselages.
 */
#include "data/balance/data_balance_features.h"

#include <gmock/gmock.h>

#include "app/language/language_manager.h"
#include "data/balance/data_balance_play.h"
#include "data/save/data_save_play.h"
#include "support/scene_test.h"

using namespace DataBalanceFeatures;
using language::LanguageManager::GetText;
using FeatureUnlocks = SceneTest;

TEST_F(FeatureUnlocks, TheNextGoalIsTheFirstFeatureStillAhead) {
    const std::string squadron = GetText("txt_squadron");
    // A feature whose stage equals the target is no longer ahead: 29 still points to 30, while 30
    // points to nothing, given as -1 and no name.
    const std::tuple<int, int, std::string> cases[] = {
        {0, 2, GetText("txt_timescale")},
        {2, 5, GetText("txt_overdrive")},
        {5, 7, squadron + " 2"},
        {29, 30, squadron + " 3"},
        {30, -1, ""},
        {99, -1, ""},
    };
    for (const auto& [target, next, name] : cases) {
        DataSavePlay::StageTarget.Set(target);
        EXPECT_EQ(GetNextUnlockStage(), next) << target;
        EXPECT_EQ(GetNextUnlockName(next).value_or(""), name) << target;
        EXPECT_TRUE(IsShopUnlocked() && IsChaptersUnlocked() && IsQuestUnlocked());
    }
    // The expected names above come from the same lookup, so one is pinned in plain words as well.
    EXPECT_EQ(GetText("txt_timescale"), "Game Speed");
    EXPECT_EQ(GetNextUnlockName(3), std::nullopt);
}

TEST_F(FeatureUnlocks, AChaptersGiftGrowsWithTheChapter) {
    const std::vector<Gift> gifts = DataBalancePlay::GetChapterGift(3);
    ASSERT_EQ(gifts.size(), 2u);
    EXPECT_EQ(gifts[0].type, GiftType::Ruby);
    EXPECT_EQ(gifts[0].number, 1500);
    EXPECT_EQ(gifts[1].type, GiftType::Gold);
    EXPECT_EQ(gifts[1].number, 300000);
}

TEST_F(FeatureUnlocks, EachFuselageButTheLastHasAnAvatar) {
    // The avatar index is the fuselage's plus one; the last fuselage and an index out of range
    // both give -1.
    for (const auto& [fuselage, avatar] : {std::pair{0, 1}, {4, 5}, {5, -1}, {-2, -1}}) {
        EXPECT_EQ(GetAvatarFuselageIndex(fuselage), avatar) << fuselage;
    }
}
