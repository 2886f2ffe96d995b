/*
 * Plays runs to their end in the Play scene and checks that an ending is reported once, with the
 * right result, and that time runs at the right scale afterwards. Separate tests cover single
 * rules, and EveryEnding replays a table of act sequences against the expected result and revives.
 * Outcomes are read from the events sent as well as from the boards. Many cases turn on two things
 * happening in the same frame, so the order of the helper calls, and whether one of them runs
 * frames, matters.
 */
#include "play/run/run_outcome.h"

#include "app/scenes/scenes_manager.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_resources.h"
#include "engine/ui/button.h"
#include "play/run/data_collect.h"
#include "play/run/enemies/enemy_health.h"
#include "play/run/game_timer.h"
#include "play/run/play_scene_test.h"
#include "play/run/run_boards.h"
#include "play/run/waves/game_load_waves.h"
#include "services/run_status.h"
#include "ui/frame/board_names.h"
#include "ui/frame/board_object.h"
#include "ui/frame/board_ui_manager.h"

namespace {

struct RunOutcomeTest : PlaySceneTest {
    static void Die() { Ship()->DestroyObject(); }

    // Death slows time, so being alive is not enough: the scale must also come back to the run's
    // own speed.
    static void ExpectRevived() {
        ASSERT_TRUE(RunUntil([] { return Ship()->IsAlive(); }, 3));
        ASSERT_TRUE(RunUntil([] { return Time::Scale() == GameTimer::TimeScale(); }, 3));
        EXPECT_FALSE(GameManager::Instance()->isPause);
    }

    // The first death is revived without a question and the second brings up the board, so this
    // needs a run with exactly one such revive left.
    static void DieUntilAsked() {
        Die();
        ExpectRevived();
        Die();
        ASSERT_TRUE(RunUntil(RunBoards::IsRebornShown, 3));
    }

    /// Returns in the frame of the last kill.
    static void KillEverything() {
        // The killing may take up to 300 seconds, and the ship must outlast it. The flag stays set
        // afterwards, but Die still works because it calls DestroyObject instead of dealing
        // damage.
        Ship()->igroneDamageTaken = true;
        const auto killAll = [] {
            for (const auto& enemy : Scenes::FindAll<Enemy::EnemyHealth>()) enemy->DestroyObject();
            return GameLoadWaves::Instance()->IsCleared();
        };
        ASSERT_TRUE(RunUntil(killAll, 300));
    }

    static void ExpectEndedOnce(const char* result) {
        ASSERT_TRUE(RunUntil([] { return BoardUIManager::IsOpen(BoardNames::boardEndgame); }, 20));
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(RunResult::victory, result == std::string("victory"));
        // Leaves time for a second ending to show itself; ElementsAre with a single result then
        // fails on a repeated event.
        RunSeconds(8);
        EXPECT_THAT(Sent("stage_end", "result"), ElementsAre(result));
    }
};

TEST_F(RunOutcomeTest, ClearingTheWavesWins) {
    Begin();
    Events::Post(EventID::GameStartedEvent);  // a lesson may post it too
    KillEverything();
    ExpectEndedOnce("victory");
    EXPECT_EQ(DataCollect::Kill, DataCollect::EnemyCount);
    EXPECT_GT(DataCollect::Gold, 0);
}

TEST_F(RunOutcomeTest, EachSquadronRevivesOnceForFreeAtThePlayersSpeed) {
    GameTimer::TimeMulti = 1.5f;
    DataSaveEquipments::CheckInit();
    DataSaveEquipments::SetSquadronUnlock(1, true);
    DataSaveEquipments::Save(1, 4, {1000, -1, -1}, {1005, -1, -1});
    Begin();
    Die();
    // Read in the very frame of the death, before the revive has begun to bring time back.
    EXPECT_EQ(Time::Scale(), GameTimer::TimeSlowReborn);
    ExpectRevived();
    // The first death in here uses up the second squadron's revive, reported as "squad"; only the
    // one after it finds no squadron left and raises the board.
    DieUntilAsked();
    EXPECT_THAT(Sent("reborn", "method"), ElementsAre("free", "squad"));
}

TEST_F(RunOutcomeTest, TheReviveBoardWaitsForItsAnswerButNotOnceItIsGone) {
    Begin();
    DieUntilAsked();
    // The unanswered board holds time at 0 and the run open, however long it stays.
    RunSeconds(10);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(Sent("stage_end", "result"), IsEmpty());
    // A board that goes away without an answer counts as a refusal, so the run ends in defeat.
    BoardUIManager::GetBoard(BoardNames::boardReborn)->node->SetActive(false);
    ExpectEndedOnce("defeat");
}

TEST_F(RunOutcomeTest, DyingWithTheLastKillWinsAfterTheRevive) {
    Begin();
    KillEverything();
    // KillEverything returned without running another frame, so this death falls in the same frame
    // as the last kill. The victory has to wait for the free revive.
    Die();
    ExpectEndedOnce("victory");
    EXPECT_THAT(Sent("reborn", "method"), ElementsAre("free"));
}

TEST_F(RunOutcomeTest, DyingWithTheLastKillAndNoReviveLoses) {
    // The first mission flag takes the revives away.
    GameSetup::SetNewGameChallenge(GameChallengeSetup::Protect, 0, {true});
    Begin();
    KillEverything();
    Die();
    // A second reason to lose, in the same frame as the death, must not produce a second ending.
    Events::Post(EventID::ChallengeFailedEvent);
    ExpectEndedOnce("defeat");
}

TEST_F(RunOutcomeTest, APauseHoldsTheVictoryAndQuittingForfeitsIt) {
    Begin();
    KillEverything();
    GameManager::Instance()->OnClickPause();
    RunSeconds(5);
    EXPECT_EQ(Time::Scale(), 0);
    // The run is ended while the pause still holds the victory back. Once the pause is lifted,
    // neither a second result nor the endgame board may follow.
    GameSessionTracker::EndRun("quit");
    GameManager::Instance()->isPause = false;
    RunSeconds(5);
    EXPECT_THAT(Sent("stage_end", "result"), ElementsAre("quit"));
    EXPECT_FALSE(BoardUIManager::IsOpen(BoardNames::boardEndgame));
}

TEST_F(RunOutcomeTest, DyingDuringALoadLeavesTheNextRunAtFullSpeed) {
    Begin();
    ScenesManager::ReloadScene();
    // The load has only been asked for, so this kills the ship of the run being left. Its revive
    // must not start, nor its slow motion reach the new run, which is reported as attempt 2.
    Die();
    RunSeconds(5);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Ship()->IsAlive());
    EXPECT_THAT(Sent("stage_start", "attempt"), ElementsAre("1", "2"));
    EXPECT_THAT(Sent("reborn", "method"), IsEmpty());
}

TEST_F(RunOutcomeTest, TheTrackerReportsHotWavesAndBosses) {
    Begin();
    GameSessionTracker::OnWave(3, "W-9001", true);
    // Each hit is worth 150 / 1000 = 15%. The hot wave is reported once, at the 30 that two hits
    // make, while the stage's total counts all three and comes to 45.
    for (int hit = 0; hit < 3; ++hit) GameSessionTracker::OnPlayerHit(150, 1000);
    // A new wave closes the boss fight before it as "pass"; ending the run in victory closes this
    // one as "kill".
    GameSessionTracker::OnWave(4, "W-9002", true);
    GameSessionTracker::EndRun("victory");
    EXPECT_THAT(Sent("wave_hot", "dmg_pct"), ElementsAre("30"));
    EXPECT_THAT(Sent("boss_fight", "result"), ElementsAre("pass", "kill"));
    EXPECT_THAT(Sent("stage_end", "dmg_pct"), ElementsAre("45"));
    EXPECT_THAT(Sent("stage_start", "gun"), ElementsAre("0.0.0+5.0.0"));
    EXPECT_EQ(RunStatus::current.map, "none") << "the run is over";
}

TEST_F(RunOutcomeTest, TheBlowThatKillsCountsIntoTheWaveItEnds) {
    Begin();
    GameSessionTracker::OnWave(3, "W-9001", false);
    Ship()->TakeDamage({.damage = Ship()->startHp * 0.1f}, true);
    // The blow is twice the full health but only 90% was left, so with the 10% before it the wave
    // reports 100 and not 210.
    Ship()->TakeDamage({.damage = Ship()->startHp * 2}, true);
    EXPECT_THAT(Sent("wave_hot", "died"), ElementsAre("1"));
    EXPECT_THAT(Sent("wave_hot", "dmg_pct"), ElementsAre("100"));
}

/// What the player or the game does, in the frame that the one before left.
/// `Beat` lasts into a revive's fly-in, `Wait` past it; `Held` expects time to stand still.
// clang-format off
enum class Act {
    Die, ClearWaves, Pause, Resume, GoHome, Revive, GiveUp, Fail, Reload, Beat, Wait, Held
};
// clang-format on

enum class Start { Campaign, FirstStage, Protect, NoReviveChallenge, Trial };

struct Ending {
    const char* name;
    Start start;
    std::vector<Act> acts;
    /// Empty while the run, or the one that a load brings, goes on.
    std::string result;
    // The methods of the "reborn" events in the order they are sent; empty means that no revive
    // may happen.
    std::vector<std::string> revives;
};

// GoogleTest finds this by its name and argument types, and so prints the case's name in its
// messages instead of raw bytes.
void PrintTo(const Ending& ending, std::ostream* out) { *out << ending.name; }

class EveryEnding : public RunOutcomeTest, public testing::WithParamInterface<Ending> {
protected:
    static void Prepare(Start start) {
        using namespace GameChallengeSetup;
        switch (start) {
            // The base fixture's constructor has already set up a campaign run, so these two keep
            // it.
            case Start::Campaign:
            case Start::FirstStage: break;
            case Start::Protect: GameSetup::SetNewGameChallenge(Protect, 0, {}); break;
            case Start::NoReviveChallenge: GameSetup::SetNewGameChallenge(Rescue, 0, {true}); break;
            case Start::Trial:
                DataSaveEquipments::CheckInit();
                GameSetup::SetNewGameTrial(trialGun, DataSaveEquipments::GetSaveSquadron(0));
                break;
        }
        // Pays for the revives that are bought on the board.
        DataSaveResources::Ruby.Set(1000);
        GameTimer::TimeMulti = 1.5f;  // which a run must come back to, and a result board leave
        Begin();
        // Only the revive looks at the stage target; the opening would teach the first lesson.
        if (start == Start::FirstStage) DataSavePlay::StageTarget.Set(0);
    }

    static void Press(const char* board, const char* button) {
        const auto found = BoardUIManager::GetBoard(board)->node->FindAllEndingIn(button);
        // A failed assertion leaves only this function; the test itself stops through its
        // HasFatalFailure check.
        ASSERT_EQ(found.size(), 1) << board << ": " << button;
        ASSERT_TRUE(found[0]->IsShown()) << board << ": " << button;
        found[0]->Get<Button>()->Click();
        // Lets the click take effect before the next act. Die, Pause or Fail run no frame of their
        // own, so the act after them falls in the same frame.
        RunFrames();
    }

    static void Do(Act act) {
        switch (act) {
            case Act::Die: return Die();
            case Act::ClearWaves: return KillEverything();
            case Act::Pause: return GameManager::Instance()->OnClickPause();
            case Act::Resume: return Press(BoardNames::boardPause, "Resume");
            case Act::GoHome:
                // Home only opens a question, and leaving takes the second press.
                Press(BoardNames::boardPause, "Home");
                return Press(BoardNames::boardPause, "Leave/Window/Body/Buttons/Confirm");
            case Act::Revive: return Press(BoardNames::boardReborn, "Revive");
            case Act::GiveUp: return Press(BoardNames::boardReborn, "Exit");
            case Act::Fail: return Events::Post(EventID::ChallengeFailedEvent);
            case Act::Reload: return ScenesManager::ReloadScene();
            case Act::Beat: return RunSeconds(2);
            case Act::Wait: return RunSeconds(4);
            case Act::Held: EXPECT_EQ(Time::Scale(), 0); return;
        }
    }

    // The loading flag is asked too, so the menu counts only once the load is over.
    static bool InMenu() { return Scenes::Current() == "Menu" && !ScenesManager::IsLoading(); }

    /// The trial's gun.
    static constexpr int trialGun = 1003;
};

// Plays the acts, then picks the checks by the expected result. In RevivedForRubiesThenWon the
// first death takes the free revive, the second falls in the frame of the last kill, the board
// holds time at 0, and the paid revive lets the victory through: "free", "ruby", one "victory".
TEST_P(EveryEnding, EndsOnceAndLeavesTimeRight) {
    const Ending& ending = GetParam();
    Prepare(ending.start);
    for (const Act act : ending.acts) {
        Do(act);
        if (HasFatalFailure()) return;
    }
    // A trial goes back to the menu whether won or lost, so its result shows only in the
    // "stage_end" event checked below.
    const bool toMenu = ending.result == "quit" || ending.start == Start::Trial;
    if (ending.result.empty()) {
        RunSeconds(5);
        EXPECT_TRUE(Ship()->IsAlive());
        EXPECT_EQ(Time::Scale(), GameTimer::TimeScale());
    } else if (toMenu) {
        ASSERT_TRUE(RunUntil(InMenu, 20));
        EXPECT_EQ(Time::Scale(), 1);
    } else {
        ASSERT_TRUE(RunUntil([] { return BoardUIManager::IsOpen(BoardNames::boardEndgame); }, 20));
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(RunResult::victory, ending.result == "victory");
    }
    // Time for a late second ending or revive to be sent before the events are compared in full.
    RunSeconds(8);
    EXPECT_THAT(Sent("stage_end", "result"),
                ending.result.empty() ? Texts{} : Texts{ending.result});
    EXPECT_EQ(Sent("reborn", "method"), ending.revives);
}

using enum Act;
// clang-format off
const Ending endings[] = {
    {"PausedInTheFrameOfDeathInVain", Start::Campaign,
     {Die, Pause, Wait, ClearWaves}, "victory", {"free"}},
    {"PausedInTheRevivesFlyIn", Start::Campaign,
     {Die, Beat, Pause, Wait, Held, Resume, Wait, ClearWaves}, "victory", {"free"}},
    {"DeadUnderThePauseBoardAndGoneHome", Start::Campaign,
     {Pause, Die, Wait, Held, GoHome}, "quit", {}},
    {"PausedInTheFrameOfTheLastKill", Start::Campaign,
     {ClearWaves, Pause, Wait, Held, Resume}, "victory", {}},
    {"GoneHomeInTheFrameOfTheLastKill", Start::Campaign, {ClearWaves, Pause, GoHome}, "quit", {}},
    {"RevivedForRubiesThenWon", Start::Campaign,
     {Die, Wait, ClearWaves, Die, Wait, Held, Revive}, "victory", {"free", "ruby"}},
    {"GivenUpAfterTheLastKill", Start::Campaign,
     {Die, Wait, ClearWaves, Die, Wait, Wait, GiveUp}, "defeat", {"free"}},
    {"FailedUnderTheReviveBoard", Start::Protect, {Die, Wait, Die, Wait, Fail}, "defeat", {"free"}},
    {"FailedUnderThePauseBoard", Start::Protect, {Pause, Fail, Wait, Held, Resume}, "defeat", {}},
    {"DeadAndFailedInOneFrameWithoutRevives", Start::NoReviveChallenge, {Die, Fail}, "defeat", {}},
    {"RevivedForEverOnTheFirstStage", Start::FirstStage,
     {Die, Wait, Die, Wait, Die, Wait, ClearWaves}, "victory",
     {"auto_early", "auto_early", "auto_early"}},
    {"TrialAfterItsFreeRevive", Start::Trial, {Die, Wait, Die}, "defeat", {"free"}},
    {"TrialDeadInTheFrameOfItsLastKill", Start::Trial, {ClearWaves, Die}, "victory", {"free"}},
    {"TrialDeadAgainInTheFrameOfItsLastKill", Start::Trial,
     {Die, Wait, ClearWaves, Die}, "defeat", {"free"}},
    {"ReloadedUnderTheReviveBoard", Start::Campaign, {Die, Wait, Die, Wait, Reload}, "", {"free"}},
    {"ReloadedInTheFrameOfTheLastKill", Start::Campaign, {ClearWaves, Reload}, "", {}},
    {"FailedDuringALoad", Start::Protect, {Reload, Fail}, "", {}},
};
// clang-format on
INSTANTIATE_TEST_SUITE_P(RunOutcome, EveryEnding, testing::ValuesIn(endings),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
