#include "play/run/run_outcome.h"

#include "app/scenes/scenes_manager.h"
#include "data/save/data_save_equipments.h"
#include "play/run/data_collect.h"
#include "play/run/enemies/enemy_health.h"
#include "play/run/game_timer.h"
#include "play/run/play_scene_test.h"
#include "play/run/run_boards.h"
#include "play/run/waves/game_load_waves.h"
#include "ui/frame/board_names.h"
#include "ui/frame/board_object.h"
#include "ui/frame/board_ui_manager.h"

namespace {

struct RunOutcomeTest : PlaySceneTest {
    static void Die() { Ship()->DestroyObject(); }

    static void ExpectRevived() {
        ASSERT_TRUE(RunUntil([] { return Ship()->IsAlive(); }, 3));
        ASSERT_TRUE(RunUntil([] { return Time::Scale() == GameTimer::TimeScale(); }, 3));
        EXPECT_FALSE(GameManager::Instance()->isPause);
    }

    static void DieUntilAsked() {
        Die();
        ExpectRevived();
        Die();
        ASSERT_TRUE(RunUntil(RunBoards::IsRebornShown, 3));
    }

    /// Returns in the frame of the last kill.
    static void KillEverything() {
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
    EXPECT_EQ(Time::Scale(), GameTimer::TimeSlowReborn);
    ExpectRevived();
    DieUntilAsked();
    EXPECT_THAT(Sent("reborn", "method"), ElementsAre("free", "squad"));
}

TEST_F(RunOutcomeTest, TheReviveBoardWaitsForItsAnswerButNotOnceItIsGone) {
    Begin();
    DieUntilAsked();
    RunSeconds(10);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THAT(Sent("stage_end", "result"), IsEmpty());
    BoardUIManager::GetBoard(BoardNames::boardReborn)->node->SetActive(false);
    ExpectEndedOnce("defeat");
}

TEST_F(RunOutcomeTest, DyingWithTheLastKillWinsAfterTheRevive) {
    Begin();
    KillEverything();
    Die();
    ExpectEndedOnce("victory");
    EXPECT_THAT(Sent("reborn", "method"), ElementsAre("free"));
}

TEST_F(RunOutcomeTest, DyingWithTheLastKillAndNoReviveLoses) {
    GameSetup::SetNewGameChallenge(GameChallengeSetup::Protect, 0, {true});
    Begin();
    KillEverything();
    Die();
    Events::Post(EventID::ChallengeFailedEvent);
    ExpectEndedOnce("defeat");
}

TEST_F(RunOutcomeTest, APauseHoldsTheVictoryAndQuittingForfeitsIt) {
    Begin();
    KillEverything();
    GameManager::Instance()->OnClickPause();
    RunSeconds(5);
    EXPECT_EQ(Time::Scale(), 0);
    GameSessionTracker::EndRun("quit");
    GameManager::Instance()->isPause = false;
    RunSeconds(5);
    EXPECT_THAT(Sent("stage_end", "result"), ElementsAre("quit"));
    EXPECT_FALSE(BoardUIManager::IsOpen(BoardNames::boardEndgame));
}

TEST_F(RunOutcomeTest, DyingDuringALoadLeavesTheNextRunAtFullSpeed) {
    Begin();
    ScenesManager::ReloadScene();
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
    for (int hit = 0; hit < 3; ++hit) GameSessionTracker::OnPlayerHit(150, 1000);
    GameSessionTracker::OnWave(4, "W-9002", true);
    GameSessionTracker::EndRun("victory");
    EXPECT_THAT(Sent("wave_hot", "dmg_pct"), ElementsAre("30"));
    EXPECT_THAT(Sent("boss_fight", "result"), ElementsAre("pass", "kill"));
    EXPECT_THAT(Sent("stage_end", "dmg_pct"), ElementsAre("45"));
    EXPECT_THAT(Sent("stage_start", "gun"), ElementsAre("0.0.0+5.0.0"));
    EXPECT_EQ(GameSessionTracker::CurrentMap(), "none");
}

}  // namespace
