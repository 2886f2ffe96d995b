/*
 * Plays the endgame board for victories, defeats, challenges and arena runs, then compares the
 * saves and the gift cards with what each run should pay. The fixture prepares a full clear of
 * stage 3 with known totals, and tests adjust that state before they open the board. From there
 * the show is either watched until Continue appears or cut short by a tap.
 */
#include "screens/flow/result/board_endgame.h"

#include "data/balance/rewards/data_balance_progress_path.h"
#include "data/balance/rewards/data_balance_x2_gold.h"
#include "data/balance/run/data_balance_challenges.h"
#include "data/save/data_save_challenges.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_progress_path.h"
#include "data/save/data_save_resources.h"
#include "data/save/data_save_talent.h"
#include "data/stages/data_balance_maps.h"
#include "engine/input/raw_input.h"
#include "engine/render/sprite_frame.h"
#include "engine/ui/box.h"
#include "play/run/data_collect.h"
#include "play/run/game_setup.h"
#include "support/scene_test.h"
#include "ui/frame/board_ui_manager.h"
#include "ui/frame/gift_box.h"

namespace {

using namespace DataSaveResources;
using DataBalanceMaps::GetBonus;
using DataSavePlay::StageTarget;
using DataSaveProgressPath::XP;

class RunResults : public SceneTest {
protected:
    RunResults() {
        Spawn("UI/Frame/Board Canvas");
        Gold.Set(0);
        XP.Set(0);
        // The target equals the stage played, which makes a win a first clear that moves it on to
        // 4.
        StageTarget.Set(3);
        GameSetup::SetNewGameCampaign(3, 0, 0);
        DataCollect::Gold = 1000;
        // All 100 enemies count as killed; with no kills a victory brings neither star bonuses nor
        // the next stage.
        DataCollect::Kill = DataCollect::EnemyCount = 100;
    }

    // Must run before IsOver or any card lookup, since both go through the node stored here.
    void Open(bool victory) {
        RunBoards::OpenEndgame(victory);
        board = BoardUIManager::GetBoard(BoardNames::boardEndgame)->node;
    }
    bool IsOver() const { return board->Find("Sheet/Buttons/Onward/Continue")->IsShown(); }
    void Watch(bool victory) {
        Open(victory);
        ASSERT_TRUE(RunUntil([this] { return IsOver(); }));
    }
    // A frame passes between press and release, so that the two are not folded into one frame.
    static void Tap() {
        RawInput::FingerDown(0, {10, 10});
        RunFrames();
        RawInput::FingerUp(0);
        RunFrames(2);
    }
    // Waits three seconds first, so that a late second payment would be caught. Only the 1000
    // collected gold is multiplied: with timesRunGold at 2 the total is 2000 plus the two gold
    // bonuses, each paid once.
    void ExpectFirstClearPaid(int timesRunGold) {
        RunSeconds(3);
        EXPECT_EQ(Gold(), 1000 * timesRunGold + GetBonus(3, 0, 0) + GetBonus(3, 0, 1));
        EXPECT_EQ(Ruby(), GetBonus(3, 0, 2));
        EXPECT_EQ(XP(), 100);
        EXPECT_EQ(StageTarget(), 4);
        EXPECT_EQ(Time::Scale(), 0);
    }

    Ref<Node> board;
};

TEST_F(RunResults, AWatchedVictoryPaysOnceEvenIfTheBoardIsOpenedAgain) {
    DataCollect::LootBox = 3;
    Watch(true);
    Open(true);
    RunSeconds(10);
    ExpectFirstClearPaid(1);
    // Three loot boxes, the one card that a defeat also gets, and three first-clear bonuses. Cards
    // added again by the second opening would raise the count above seven.
    EXPECT_EQ(board->GetAllInChildren<GiftBox>().size(), 3 + 1 + 3);
}

TEST_F(RunResults, TooManyCardsToShowScrollInAWindowOfWholeCards) {
    DataCollect::LootBox = 4;
    Watch(true);
    RunSeconds(10);
    const Ref<Node> window = board->Find("Sheet/Rewards/Cards");
    const Rect shown = Box::Of(*window).BoundsIn(*board);
    int whole = 0;
    for (const Ref<GiftBox>& card : board->GetAllInChildren<GiftBox>()) {
        const Rect bounds = Box::Of(*card->node).BoundsIn(*board);
        // Half a unit of tolerance absorbs rounding at the edges. In a window from 0 to 100, a
        // card from 90 to 120 is neither inside nor outside and fails, while one starting at 99.8
        // counts as outside.
        const bool inside =
            bounds.min.x >= shown.min.x - 0.5f && bounds.max.x <= shown.max.x + 0.5f;
        const bool outside =
            bounds.max.x <= shown.min.x + 0.5f || bounds.min.x >= shown.max.x - 0.5f;
        EXPECT_TRUE(inside || outside) << card->node->Path();
        whole += inside;
    }
    // Without this, a window showing no card at all would pass, as every card would be outside.
    EXPECT_GE(whole, 4);
}

TEST_F(RunResults, ASkippedVictoryPaysTheSameAtOnce) {
    Open(true);
    Tap();
    // Checked straight after the tap, without waiting for the show to run its course.
    EXPECT_TRUE(IsOver());
    ExpectFirstClearPaid(1);
}

TEST_F(RunResults, TheTimerDoublesOnlyTheCollectedGold) {
    DataBalanceX2Gold::AddTimeAutoX2(600);
    Watch(true);
    ExpectFirstClearPaid(2);
}

TEST_F(RunResults, AReplayPaysOnlyNewStars) {
    StageTarget.Set(6);
    // The first two stars are already held, so their gold is not paid again and only the third
    // star's rubies are due.
    DataSavePlay::SetStageStarNumber(3, 0, {true, true, false});
    Watch(true);
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(Ruby(), GetBonus(3, 0, 2));
    EXPECT_EQ(StageTarget(), 6);
}

TEST_F(RunResults, AVictoryWithTooFewKillsUnlocksNothing) {
    DataCollect::Kill = 0;
    Watch(true);
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(StageTarget(), 3);
}

TEST_F(RunResults, ADefeatPaysHalfTheXPAndNoLootAndUsesATalentCharge) {
    DataCollect::LootBox = 2;
    DataSaveTalent::CurrentTalentID.Set(1);
    DataSaveTalent::TalentNumber.Set(1, 2);
    Watch(false);
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(XP(), 50);
    EXPECT_EQ(StageTarget(), 3);
    EXPECT_EQ(DataSaveTalent::TalentNumber(1), 1);
    EXPECT_EQ(board->GetAllInChildren<GiftBox>().size(), 1);
}

TEST_F(RunResults, TheFirstWinOfTheSecondStageGivesExactlyTheFirstNode) {
    StageTarget.Set(1);
    GameSetup::SetNewGameCampaign(1, 0, 0);
    // Starting from 77 shows that the win brings the total to the node's XP instead of adding a
    // fixed reward on top.
    XP.Set(77);
    Watch(true);
    EXPECT_EQ(XP(), DataBalanceProgressPath::GetNodeXP(0));
}

TEST_F(RunResults, TheLastMissionsOfAChallengeRaiseItsLevelAndPayAtTheNewOne) {
    using namespace DataSaveChallenges;
    // Missions 0 to 2 are stored as done and the run's flags cover 2 to 4, so together all five
    // are complete. The level then rises and the completion marks are cleared for the next round.
    for (const int mission : {0, 1, 2}) IsMissionCompleted.Set(0, mission, true);
    GameSetup::SetNewGameChallenge(0, 0, {false, false, true, true, true});
    Watch(true);
    EXPECT_EQ(ChallangeLevel(0), 1);
    EXPECT_FALSE(IsMissionCompleted(0, 0));
    EXPECT_EQ(Gold(), 1000 + 3 * DataBalanceChallenges::AllChallengeRewards()[0]);
    EXPECT_EQ(Ruby(), DataBalanceChallenges::GetGiftClear(0).number);
}

TEST_F(RunResults, ArenaPointsBecomeMedals) {
    GameSetup::SetNewGameArena(0, 0);
    DataPlayArena::ArenaPoint = 2699;
    Watch(false);
    EXPECT_EQ(ArenaMedal(), 2);
}

TEST_F(RunResults, CurrencyCardsComeInTheBoxOfTheirCurrency) {
    GameSetup::SetNewGameArena(0, 0);
    DataPlayArena::ArenaPoint = 2699;
    DataBalanceX2Gold::AddTimeAutoX2(600);
    Watch(false);
    // Cards of one type share an entry, so the last box seen stands for them. Comparing whole maps
    // also rejects a card of any other type.
    std::map<GiftType, std::string> boxes;
    for (const Ref<GiftBox>& card : board->GetAllInChildren<GiftBox>()) {
        boxes[card->dataGift.type] = card->dataGift.spriteBox->path;
    }
    const std::map<GiftType, std::string> expected = {{GiftType::Gold, "ui/frame_b"},
                                                      {GiftType::XP, "ui/frame_a"},
                                                      {GiftType::ArenaMedal, "ui/frame_a"}};
    EXPECT_EQ(boxes, expected);
}

}  // namespace
