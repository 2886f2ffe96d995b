/*
 * Plays challenge runs in the loaded Play scene with the waves stopped. BeginAlone picks the
 * challenge before the scene loads and counts failure events afterwards; the tests then pull the
 * drifters to a chosen point and read the outcome from that counter or from the game's shared
 * state.
 */
#include "app/events.h"
#include "play/run/challenges/drifter.h"
#include "play/run/data_collect.h"
#include "play/run/enemies/enemy_gun.h"
#include "play/run/play_scene_test.h"
#include "play/run/waves/game_load_waves.h"

using namespace GameChallengeSetup;

namespace {

class ChallengesTest : public PlaySceneTest {
protected:
    /// With no enemies, so that only the challenge's own objects act.
    void BeginAlone(int kind, Missions chosen = {}) {
        GameSetup::SetNewGameChallenge(kind, 0, chosen);
        Begin();
        GameLoadWaves::Instance()->StopWaves();
        Events::Listen(EventID::ChallengeFailedEvent, nullptr, [this] { ++failures; });
    }

    static void HoldDriftersAt(Vec2 point) {
        for (const auto& drifter : Scenes::FindAll<Drifter>()) drifter->node->SetPosition(point);
    }

    int failures = 0;
};

TEST_F(ChallengesTest, ACrateTakesASecondToRescueAndTheThirdLostEndsTheRun) {
    BeginAlone(Rescue);
    ASSERT_TRUE(RunUntil([] { return bool(Scenes::Find<Drifter>()); }));
    const float start = Time::Now();
    // The condition puts the crate back on the ship each time it is asked, so contact is never
    // lost while the second runs.
    ASSERT_TRUE(RunUntil([] {
        HoldDriftersAt(GameManager::Player()->Position());
        return DataCollect::RescueCount == 1;
    }));
    EXPECT_NEAR(Time::Now() - start, 1, 0.1);

    for (int lost = 1; lost <= 3; ++lost) {
        ASSERT_TRUE(RunUntil([] { return bool(Scenes::Find<Drifter>()); }));
        HoldDriftersAt({0, -30});
        RunFrames(2);
        // The comparison turns into 0 or 1: no failure after two losses, exactly one after the
        // third.
        EXPECT_EQ(failures, lost == 3);
    }
}

TEST_F(ChallengesTest, TheLasersSpareTheEscortWhoseDeathEndsTheRun) {
    BeginAlone(Protect, {false, false, false, true, false});
    const auto escort = Enemy::EnemyGun::decoy->Get<BaseHealth>();
    GameManager::Player()->SetPosition({-3.5f, -5});
    // The ship stays parked for this minute and must lose health, while the escort's share stays
    // exactly 1.
    RunSeconds(60);
    EXPECT_LT(Ship()->Share(), 1);
    EXPECT_EQ(escort->Share(), 1);
    escort->DestroyObject();
    EXPECT_EQ(failures, 1);
}

TEST_F(ChallengesTest, AnEmpThatReachesTheShipLocksItsWeapons) {
    BeginAlone(Protect, {false, false, false, false, true});
    EXPECT_TRUE(RunUntil([] {
        HoldDriftersAt(GameManager::Player()->Position());
        return GamePlayManager::Instance()->isLocking;
    }));
}

}  // namespace
