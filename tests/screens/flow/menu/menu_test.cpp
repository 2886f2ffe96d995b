/*
 * Plays through the real menu scene by clicking buttons and reading which boards are open. A test
 * first shapes the save, usually with Reach, then calls LoadMenu and clicks parts found by the end
 * of their path. Click searches the topmost board only, so the same path can mean another button
 * once a board has opened. Saves have to be set before the menu loads where the menu decides
 * something on arrival. The remaining tests cover chapters, lessons, purchases and the animations
 * of the map.
 */
#include <gmock/gmock.h>

#include "app/scenes/scenes_manager.h"
#include "data/balance/equipment/data_balance_equipment.h"
#include "data/balance/rewards/data_balance_progress_path.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_progress_path.h"
#include "data/save/data_save_resources.h"
#include "data/save/data_save_talent.h"
#include "data/save/data_save_tutorial.h"
#include "engine/render/effects/stroke.h"
#include "engine/resources/resources.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/pager.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/system/links.h"
#include "play/run/game_setup.h"
#include "screens/flow/menu/home/board_home.h"
#include "screens/flow/menu/map/chapter_progress.h"
#include "screens/flow/menu/map/home_map.h"
#include "screens/flow/menu/trial_return.h"
#include "screens/flow/menu/tutorial_cannon_fast_track.h"
#include "support/scene_test.h"
#include "ui/frame/board_ui_manager.h"
#include "ui/frame/intruction_object.h"
#include "ui/frame/popup.h"

using namespace BoardNames;
using DataSaveResources::Ruby;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// The real Menu scene, with bare stand-ins for the boards that the home board leads to.
class MenuTest : public SceneTest {
protected:
    // The templates are replaced before a menu loads, so opening these boards or launching a run
    // brings up no real content. Boards not named here, such as the stage and talent boards, stay
    // real.
    MenuTest() {
        platform::Clock::UseVirtualTime();
        Resources::Define("Scenes/Play", "children: {}");
        for (const std::string name : {boardShop, boardEquipment, boardInventory, boardProfile,
                                       boardProgressPath, boardBattlePass, boardOfflineRewards,
                                       boardDailyLogin, boardChallenges, boardTournament}) {
            Resources::Define("UI/Boards/" + name, "BoardObject: {}");
        }
    }

    /// A player past the lessons, with all stars of the stages before the target.
    static void Reach(int target) {
        // Ten stages make a chapter, both counted from 0: target 14 is the fifth stage of chapter
        // 1.
        DataSavePlay::ChapterUnlocked.Set(target / 10);
        DataSavePlay::StageTarget.Set(target);
        for (int stage = 0; stage < target; ++stage) Win(stage);
        DataSaveEquipments::Datas();
        // Both sides carry a cannon, since a squadron that lacks one is not allowed to play.
        DataSaveEquipments::Save(0, 0, {1000, 2000, noItem}, {1005, 2002, noItem});
        DataBalanceEquipment::TryAutoUnlockFreeSquadron(1);
        // From here on, the notices and lessons are put behind the player, as they would otherwise
        // cover the home board or block its buttons.
        HomeNotices::isDelayCheckSalePack = false;
        DataSaveTutorial::IsHasTutUnlockCannonsPlay.Set(false);
        DataSaveTutorial::IsHasTutEquipFireGun.Set(false);
        DataSaveTutorial::IsHasTutWorldButton.Set(true);
        DataSaveTutorial::IndexForceClickHome.Set(5);
        DataSaveTutorial::IndexForceClickStage.Set(3);
    }

    static void Win(int stage) {
        for (int level = 0; level < 3; ++level) {
            DataSavePlay::SetStageStarNumber(stage, level, {true, true, true});
        }
    }

    // Loads the menu and waits until the scene manager is done, then runs three frames so the
    // boards can set themselves up. A failed assertion here leaves only this function, and the
    // test goes on.
    static void LoadMenu() {
        ScenesManager::LoadScene(Scene::Menu);
        ASSERT_TRUE(RunUntil([] { return !ScenesManager::IsLoading(); }));
        RunFrames(3);
    }

    // Takes the first match, and throws when the board has no part whose path ends this way.
    static Ref<Node> Part(const std::string& board, std::string_view ending) {
        return BoardUIManager::GetBoard(board)->node->FindAllEndingIn(ending).at(0);
    }

    static void Click(std::string_view ending) {
        Part(BoardUIManager::TopBoardName(), ending)->Get<Button>()->Click();
    }

    static std::vector<std::string> Boards() { return BoardUIManager::GetOpenBoardNamesOrdered(); }

    // True as soon as a scene begins to load. A false answer means that the whole wait went by
    // without a launch.
    static bool Launches() { return RunUntil(ScenesManager::IsLoading, 2); }
};

// Nothing is saved, so the menu does not stay: no board manager exists a second after loading.
TEST_F(MenuTest, ABrandNewPlayerIsSentBackIntoTheRun) {
    LoadMenu();
    RunSeconds(1);
    EXPECT_FALSE(BoardUIManager::Instance());
}

// The open inventory is captured before the trial starts. The first return to the menu restores it
// and uses the capture up, so the second shows only the home board.
TEST_F(MenuTest, TheBoardsOfATrialComeBackOnce) {
    Reach(2);
    LoadMenu();
    BoardUIManager::OpenBoard(boardInventory);
    TrialReturn::Capture(TrialReturn::PopupKind::EquipmentDetail, 1000);
    GameSetup::SetNewGameTrial(1000, {});
    LoadMenu();
    EXPECT_THAT(Boards(), ElementsAre(boardHome, boardInventory));
    LoadMenu();
    EXPECT_THAT(Boards(), ElementsAre(boardHome));
}

TEST_F(MenuTest, EachButtonLeadsToItsBoardUnlessTheLessonBlocksIt) {
    const struct {
        const char* button;
        const char* board;
        bool isBlocked;
    } ways[] = {
        {"BottomBar/Shop", boardShop, true},
        {"TopBar/Gold", boardShop, true},
        {"TopBar/Ruby", boardShop, true},
        {"BottomBar/Inventory", boardInventory, true},
        {"TopBar/Profile", boardProfile, true},
        {"TopBar/ProgressPath", boardProgressPath, true},
        {"Rewards/Offline", boardOfflineRewards, true},
        {"Launch/Tournament", boardTournament, true},
        {"Launch/Challenge", boardChallenges, true},
        {"BottomBar/Equipment", boardEquipment, false},
        {"Hangar/Squadron 2", boardEquipment, false},
        {"BottomBar/Chapters", boardChapter, false},
        {"Rewards/Quests", boardQuest, false},
        {"Rewards/Pass", boardBattlePass, false},
        {"Rewards/Login", boardDailyLogin, false},
    };
    Reach(20);
    LoadMenu();
    for (const bool isInLesson : {false, true}) {
        for (const auto& way : ways) {
            // Starts each click from the home board alone, whatever the button before it opened.
            BoardUIManager::CloseAll();
            BoardUIManager::OpenBoard(boardHome);
            // 1 puts the player in the middle of the lesson, 5 past its end.
            DataSaveTutorial::IndexForceClickHome.Set(isInLesson ? 1 : 5);
            Click(way.button);
            EXPECT_STREQ(BoardUIManager::TopBoardName().c_str(),
                         isInLesson && way.isBlocked ? boardHome : way.board)
                << way.button;
        }
    }
}

TEST_F(MenuTest, ASquadronWithoutACannonCannotPlay) {
    Reach(2);
    // Takes the cannon from the right side only; the left one still has its own, and that is not
    // enough.
    DataSaveEquipments::SetRightEquipments(0, {1005, noItem, noItem});
    LoadMenu();
    Click("Launch/Play");
    EXPECT_THAT(Boards(), ElementsAre(boardHome));
    EXPECT_TRUE(Part(boardHome, "MustEquip")->IsShown());
}

TEST_F(MenuTest, TheCannonLessonGetsTheXPItNeedsAndThePointer) {
    // Reach is not called, because it would mark the lessons as done.
    DataSavePlay::StageTarget.Set(1);
    LoadMenu();
    EXPECT_EQ(DataSaveProgressPath::XP(), DataBalanceProgressPath::GetNodeXP(0));
    // Closes the new item's popup whenever it shows up and goes on waiting, until the pointer
    // rests on the first squadron.
    EXPECT_TRUE(RunUntil([] {
        const auto newItem = Part(boardHome, "XPRun")->GetInChildren<Popup>();
        if (newItem) newItem->OnClickButtonExit();
        return IntructionObject::CurrentTarget() == Part(boardHome, "Squadron 1");
    }));
    EXPECT_TRUE(DataSaveEquipments::IsCanUnlock(2000));
}

// The fast track needs both the XP and an endgame reached with true: it is refused before the XP
// is set, and again when false is passed.
TEST_F(MenuTest, TheFastTrackClaimsPassedNodesOnce) {
    DataSavePlay::StageTarget.Set(2);
    GameSetup::SetNewGameCampaign(1, 0, 0);
    EXPECT_FALSE(TutorialCannonFastTrack::CanStartFromEndgame(true));
    // One more than node 3 asks for, so that node and those before it count as passed.
    const int xp = DataBalanceProgressPath::GetNodeXP(3) + 1;
    DataSaveProgressPath::XP.Set(xp);
    EXPECT_FALSE(TutorialCannonFastTrack::CanStartFromEndgame(false));
    EXPECT_TRUE(TutorialCannonFastTrack::CanStartFromEndgame(true));

    TutorialCannonFastTrack::ClaimPassedProgressNodes();
    EXPECT_EQ(DataSaveProgressPath::XPSave(), xp);
    EXPECT_TRUE(DataSaveEquipments::IsCanUnlock(2000));
    // Rubies and gold are added together, so a second payout in either would show.
    const int wealth = Ruby() + DataSaveResources::Gold();
    TutorialCannonFastTrack::ClaimPassedProgressNodes();
    EXPECT_EQ(Ruby() + DataSaveResources::Gold(), wealth);
}

// The three notices come in this order, each waiting for the one before to be confirmed. No board
// may open beside them on this first visit; coming home from the shop counts as the second, and
// then the daily login opens.
TEST_F(MenuTest, NoticesComeOneByOneAndBoardsOnlyFromTheSecondVisit) {
    Reach(5);
    LoadMenu();
    for (const std::string popup : {"ChallengeOpen", "PassOpen", "FirstPurchase"}) {
        ASSERT_TRUE(RunUntil([&] { return Part(boardHome, popup)->IsShown(); }, 3)) << popup;
        // Leaves time for a board to open wrongly over the notice.
        RunSeconds(1);
        EXPECT_THAT(Boards(), ElementsAre(boardHome));
        Click(popup + "/Window/Body/Buttons/Confirm");
    }
    EXPECT_THAT(Boards(), ElementsAre(boardShop));

    BoardUIManager::SwitchBoard(boardShop, boardHome);
    RunSeconds(2);
    EXPECT_THAT(Boards(), ElementsAre(boardHome, boardDailyLogin));
}

TEST_F(MenuTest, TheThirdSquadronCostsItsWholePrice) {
    Reach(30);
    LoadMenu();
    // At 499 the squadron stays locked and nothing is taken, as 499 % 500 is 499. At 500 it
    // unlocks and 500 % 500 leaves 0.
    for (const int rubies : {499, 500}) {
        Ruby.Set(rubies);
        Click("Squadron 3");
        Click("UnlockSquadron/Window/Body/Buttons/Confirm");
        RunSeconds(0.5f);
        EXPECT_EQ(DataSaveEquipments::IsSquadronUnlocked(2), rubies == 500);
        EXPECT_EQ(Ruby(), rubies % 500);
    }
}

TEST_F(MenuTest, PickingAChapterThatIsStillLockedSelectsTheFurthestStage) {
    Reach(29);
    // With stage 29 won as well, chapter 2 is complete, yet chapter 3 has not been unlocked.
    Win(29);
    HomeMap::ChapterSelect = 3;
    LoadMenu();
    RunSeconds(1);
    // The map stays on the locked chapter 3 that was picked, while Play takes stage 29 of chapter
    // 2.
    EXPECT_EQ(Part(boardHome, "Map")->Get<Pager>()->Page(), 3);
    Click("Launch/Play");
    EXPECT_EQ(GameCampaignSetup::StageIndex, 29);
    EXPECT_EQ(GameCampaignSetup::CurrentChapter, 2);
}

TEST_F(MenuTest, EachChapterOfTheMapFlowsOnIntoTheNextAndTheLastIntoNothing) {
    Reach(14);
    LoadMenu();
    RunSeconds(0.2f);
    const auto links = Part(boardHome, "Map")->FindAllEndingIn("World/Link");
    ASSERT_EQ(links.size(), 10u);
    std::vector<Vec2> flows;
    // Stops before the last link, which has no next chapter to reach.
    for (size_t chapter = 0; chapter + 1 < links.size(); ++chapter) {
        SCOPED_TRACE(chapter);
        const auto line = links[chapter]->Get<Line>();
        ASSERT_TRUE(line->IsEnabled());
        ASSERT_EQ(line->points.size(), 2u);
        // Line points are local to their node, so the end is turned into world space before it is
        // compared with where the next link begins.
        const Vec2 end = links[chapter]->ToWorld().Point(line->points.back());
        EXPECT_LT(Distance(end, links[chapter + 1]->Position()), 1e-3f);
        flows.push_back(line->material.uvOffset);
    }
    const auto last = links.back()->Get<Line>();
    EXPECT_FALSE(last->IsEnabled());
    EXPECT_TRUE(last->points.empty());

    RunSeconds(0.25f);
    // A texture offset that changes with time is what makes the line flow. The last one is
    // disabled and stays at zero.
    EXPECT_NE(links.front()->Get<Line>()->material.uvOffset, flows.front());
    EXPECT_EQ(last->material.uvOffset, Vec2{});
}

TEST_F(MenuTest, LightRunsAlongTheWayFlownButNotAlongTheWayAhead) {
    Reach(14);
    LoadMenu();
    // The second chapter holds stages 10 to 19, so with target 14 its route has legs behind the
    // player as well as ahead.
    const Ref<Node> route = Part(boardHome, "Chapter 2/World/Route");
    std::vector<std::pair<Ref<Line>, Vec2>> legs;
    for (const auto& leg : route->GetAllInChildren<Line>()) {
        if (!leg->points.empty()) legs.emplace_back(leg, leg->material.uvOffset);
    }
    // Nine legs join ten stages. Lines without points were left out above.
    ASSERT_EQ(legs.size(), 9u);
    RunSeconds(0.3f);
    for (const auto& [leg, before] : legs) {
        // Compares two truths: the offset has moved exactly when the leg is named Flown, so a
        // still leg behind and a moving leg ahead both fail.
        EXPECT_EQ(leg->material.uvOffset != before, leg->node->name == "Flown") << leg->node->name;
    }
}

TEST_F(MenuTest, TheStageMarkerClosesInOnEachStageItMovesTo) {
    Reach(14);
    LoadMenu();
    const auto map = BoardUIManager::GetBoard(boardHome)->node->Get<HomeMap>();
    const Ref<Node> ring = Part(boardHome, "Selected/Ring");
    for (const int stage : {12, 14}) {
        map->SelectStage(stage);
        RunFrames(1);
        // One frame after the choice the ring is still large; half a second later it must have
        // closed to its normal size, on the second move as on the first.
        EXPECT_GT(ring->LocalScale().x, 1.4f);
        RunSeconds(0.5f);
        EXPECT_EQ(ring->LocalScale(), (Vec2{1, 1}));
    }
}

TEST_F(MenuTest, TheWorldsOfTheChapterListRockTogether) {
    Reach(14);
    LoadMenu();
    BoardUIManager::OpenBoard(boardChapter);
    const auto worlds = Part(boardChapter, "List/Content")->FindAllEndingIn("View/World");
    ASSERT_EQ(worlds.size(), 10u);
    std::vector<float> swings;
    for (int look = 0; look < 2; ++look) {
        RunSeconds(0.8f);
        // Brings the angle into the range from -180 to 180, so that a swing of 350 degrees counts
        // as -10 and fits the limit of 12.
        const float swing = std::remainder(worlds.front()->LocalAngle(), 360.f);
        for (const auto& world : worlds)
            EXPECT_FLOAT_EQ(world->LocalAngle(), worlds[0]->LocalAngle());
        EXPECT_LE(std::abs(swing), 12);
        swings.push_back(swing);
    }
    // Two looks 0.8 seconds apart must differ, or worlds that stand still would pass as rocking
    // together.
    EXPECT_GT(std::abs(swings[1] - swings[0]), 2);
}

// Stage 99 is the last of the ten chapters, so there is no further one to unlock.
TEST_F(MenuTest, WithEveryStarNoChapterIsAwaited) {
    Reach(99);
    Win(99);
    EXPECT_FALSE(ChapterProgress::IsUnlockChapterTutorialActive());
}

// Closing the boards cuts the unlock short. After 0.7 seconds neither the chapter nor the 200
// rubies have been given, and the gate can be used again; after two seconds both have. One without
// the other would cheat the player or pay twice.
TEST_F(MenuTest, AnUnlockCutShortGivesBothGiftsAndChapterOrNeither) {
    Reach(19);
    Win(19);
    LoadMenu();
    for (const bool reachesGifts : {false, true}) {
        Click("Chapter 3/World/Barrier/Gate/Sign/Unlock");
        RunSeconds(reachesGifts ? 2 : 0.7f);
        BoardUIManager::CloseAll();
        BoardUIManager::OpenBoard(boardHome);
        EXPECT_EQ(DataSavePlay::ChapterUnlocked(), reachesGifts ? 2 : 1);
        EXPECT_EQ(Ruby(), reachesGifts ? 200 : 0);
    }
}

// The player has no rubies, so buying Overdrive leads to the shop, which replaces the open boards.
// Going back to the stage board must also put the home board beneath it again.
TEST_F(MenuTest, BackFromTheShopTheStageBoardLiesOnTop) {
    Reach(6);
    LoadMenu();
    Click("Launch/Play");
    Click("Overdrive/Buy");
    Click("NoRuby/Window/Body/Buttons/Confirm");
    EXPECT_THAT(Boards(), ElementsAre(boardShop));
    BoardUIManager::SwitchBoard(boardShop, boardStage);
    RunSeconds(2);
    EXPECT_THAT(Boards(), ElementsAre(boardHome, boardStage));
}

TEST_F(MenuTest, DecliningTheUpgradeStaysAndTheNextPressPlays) {
    Reach(9);
    LoadMenu();
    Click("Launch/Play");
    // The first press was on the home board and opened the stage board; this one is on the stage
    // board and brings up the upgrade question.
    Click("Launch/Play");
    ASSERT_TRUE(Part(boardStage, "Upgrade")->IsShown());
    Click("Upgrade/Window/Body/Buttons/Cancel");
    EXPECT_FALSE(Launches());
    EXPECT_THAT(Boards(), ElementsAre(boardHome, boardStage));
    // The question was declined once and must not come again, so this press starts the run.
    Click("Launch/Play");
    EXPECT_TRUE(Launches());
}

TEST_F(MenuTest, AcceptingTheUpgradeLeadsToTheEquipmentBoard) {
    Reach(9);
    LoadMenu();
    Click("Launch/Play");
    Click("Launch/Play");
    Click("Upgrade/Window/Body/Buttons/Confirm");
    // Waits the full time, so a launch that came late behind the equipment board would also be
    // caught.
    EXPECT_FALSE(Launches());
    EXPECT_THAT(Boards(), ElementsAre(boardEquipment));
}

// Play is pressed on the stage board with the Hard level picked, and again after the Talent
// button. The single wait at the end covers both presses.
TEST_F(MenuTest, NeitherBoardPlaysALockedLevel) {
    Reach(6);
    DataSaveTalent::TalentNumber.Set(0, 1);
    LoadMenu();
    Click("Launch/Play");
    Click("Levels/Hard");
    Click("Launch/Play");
    Click("Body/Talent");
    Click("Launch/Play");
    EXPECT_FALSE(Launches());
}

TEST_F(MenuTest, TheFreeChargeComesWhenDueAndBoughtOnesStillCount) {
    Reach(6);
    DataSaveTalent::TalentNumber.Set(0, 0);
    Ruby.Set(1000);
    LoadMenu();
    BoardUIManager::OpenBoard(boardTalents);
    // The time left on the free charge, a little under a day.
    EXPECT_THAT(Part(boardTalents, "Offer/Time")->Get<Label>()->Text(), HasSubstr("23:53"));

    // 86001 seconds are 23 hours, 53 minutes and 21 seconds, enough to make the free charge due.
    platform::Clock::Advance(86001);
    RunFrames(2);
    Click("Card/About");
    Click("Window/Body/Buy");
    RunFrames(2);
    // One free charge and one bought: either alone would read "1".
    EXPECT_EQ(Part(boardTalents, "Talent 0/Card/Count/Text")->Get<Label>()->Text(), "2");
}

// The & and = in the name must reach the link as %26 and %3D. The one & that remains is the link's
// own, between its fields; a second would begin a field taken from the name.
TEST_F(MenuTest, ADeviceNameCannotAddFieldsToTheSupportMail) {
    platform::Device().name = "pc&bcc=spy@example.com #";
    BoardHome::SendMail();
    const std::string& link = platform::Links::Opened().at(0);
    EXPECT_EQ(std::ranges::count(link, '&'), 1);
    EXPECT_THAT(link, HasSubstr("pc%26bcc%3Dspy"));
}

}  // namespace
