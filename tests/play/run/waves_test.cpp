/*
 * Plays lists of enemy waves through GameLoadWaves and checks what spawns, where, when, and how
 * the run ends. The fixture records the nodes announced by OnSpawnEnemy, while the tests advance
 * time, kill what has entered the field and read the loader's state. Wave lists and game modes are
 * static state, so a test sets them before the loader is built. Waves numbered 4998 and 4999 are
 * defined inside the tests from text.
 */
#include "app/events.h"
#include "app/pool/pooling_manager.h"
#include "data/stages/data_balance_maps.h"
#include "engine/resources/resources.h"
#include "play/run/data_collect.h"
#include "play/run/enemies/enemy_controller.h"
#include "play/run/enemies/enemy_health.h"
#include "play/run/enemies/enemy_movement.h"
#include "play/run/game_screen.h"
#include "play/run/game_setup.h"
#include "play/run/waves/game_load_waves.h"
#include "play/run/waves/map_movement.h"
#include "play/run/waves/wave.h"
#include "support/scene_test.h"

namespace {

class WavesTest : public SceneTest {
protected:
    WavesTest() {
        Build("PoolingManager:");
        Events::Listen<Ref<Node>>(EventID::OnSpawnEnemy, nullptr,
                                  [this](const Ref<Node>& enemy) { spawned.push_back(enemy); });
    }

    // Loads without starting, which already fills DataCollect::EnemyCount. The earlier loader is
    // destroyed at once and the record emptied, so a test can call this in a loop without mixing
    // two runs.
    void Load() {
        if (waves) waves->node->DestroyNow();
        spawned.clear();
        waves = Build("GameLoadWaves:")->Get<GameLoadWaves>();
        waves->Load();
    }

    // The list goes into the static before Load, so that the new loader finds it. An empty
    // argument stores an empty list, not a null pointer.
    void Play(std::vector<int> ids) {
        GameLoadWaves::lisWaveCheck = std::make_shared<std::vector<int>>(std::move(ids));
        Load();
        waves->StartWaves();
    }

    // Picks the enemies that can be killed now: node still existing, health present and active,
    // position inside the field. An enemy that has spawned but is still on its way in is left out.
    std::vector<Ref<Enemy::EnemyHealth>> Targets() const {
        std::vector<Ref<Enemy::EnemyHealth>> targets;
        for (const auto& enemy : spawned) {
            const auto health = enemy ? enemy->Get<Enemy::EnemyHealth>() : nullptr;
            if (health && !health->IsInactive() &&
                GameScreen::Field().Contains(enemy->Position())) {
                targets.push_back(health);
            }
        }
        return targets;
    }

    // Walks the separate list that Targets returns, so a spawn recorded during a kill cannot
    // disturb the iteration.
    void KillTargets() const {
        for (const auto& target : Targets()) target->DestroyObject();
    }

    // Reads the id from the digits after the last hyphen, so a path ending in W-0101 gives 101. A
    // path without a hyphen would be parsed from its start, and std::stoi would throw on the
    // leading letters.
    static std::vector<int> WavesWithoutBoss() {
        std::vector<int> ids;
        for (const std::string& path : Resources::List("Datas/Maps/Campaign/Waves")) {
            if (!Resources::Require<Wave>(path).Facts().isBoss) {
                ids.push_back(std::stoi(path.substr(path.rfind('-') + 1)));
            }
        }
        return ids;
    }

    Ref<GameLoadWaves> waves;
    std::vector<Ref<Node>> spawned;
};
using SlowWavesTest = WavesTest;

// Compares the mission text with the total counted by loading the same stage, so the two cannot
// drift apart. The second argument is the stage divided by ten: stage 37 passes 3.
TEST_F(WavesTest, EveryStagesLastMissionAsksForTheRunsEnemyTotal) {
    for (int stage = 0; stage < 100; ++stage) {
        GameSetup::SetNewGameCampaign(stage, stage / 10, 2);
        Load();
        // A total of zero would also match a text asking for zero enemies, so it stops the test
        // first.
        ASSERT_GT(DataCollect::EnemyCount, 0);
        EXPECT_EQ(DataBalanceMaps::GetStringInfo(stage, 2, 2),
                  "Destroy " + std::to_string(DataCollect::EnemyCount) + " enemies");
    }
}

// The result is the index of the highest mission met, or -1 for none. Of 121 enemies, 23 kills
// meet nothing, 24 meet mission 0 and 118 meet mission 2. With 2 as the last argument, even 120
// kills reach only mission 1.
TEST_F(WavesTest, MissionsAreMetAtTheCountsThatTheyShow) {
    const std::pair<int, int> cases[] = {{0, -1}, {23, -1}, {24, 0}, {66, 1}, {117, 1}, {118, 2}};
    for (const auto& [kills, met] : cases) {
        EXPECT_EQ(DataBalanceMaps::GetMissionCompleted(kills, 121, 0), met) << kills;
    }
    EXPECT_EQ(DataBalanceMaps::GetMissionCompleted(120, 121, 2), 1);
}

TEST_F(WavesTest, AWaveThatTheTableLacksIsCountedAndAStaleEntryIsReported) {
    Resources::Define(WaveMeta::PathOf("W-4999"),
                      "{asset: Wave, groups: [{enemy: Mite, count: 3, line: 1, side: Both}]}");
    // Three enemies on side Both count on each side, hence six.
    EXPECT_EQ(WaveMeta::FactsOf("W-4999").enemies, 6);
    // Claims a deliberately wrong total for an existing wave; the log must then name that wave.
    WaveMeta::Check("W-0101", {.enemies = 999});
    EXPECT_NE(TakeLog().find("W-0101"), std::string::npos);
}

TEST_F(WavesTest, ABossComesToAnEmptyFieldAndHoldsBackTheNextWave) {
    Resources::Define(WaveMeta::PathOf("W-4999"), R"(
        asset: Wave
        groups: [{enemy: Buoy, point: [2, 5], stay: 20}, {boss: Hauler, point: [0, 4]}])");
    Play({4999, 101});
    RunSeconds(10);
    // Ten seconds in, the Buoy is still staying, so the boss of the same wave has not come.
    ASSERT_EQ(spawned.size(), 1u);
    KillTargets();
    RunSeconds(20);
    // Twenty seconds later the boss is the only addition: wave 101 has spawned nothing while it
    // lives.
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_NEAR_POINT(spawned[1]->Position(), {0, 4});
    KillTargets();
    RunSeconds(1);
    EXPECT_EQ(waves->CurrentWave().index, 1);
}

TEST_F(WavesTest, AWarshipHoldsItsGroundWhileLaterWavesComeAndGo) {
    Resources::Define(WaveMeta::PathOf("W-4998"),
                      "{asset: Wave, groups: [{enemy: Manta, point: [0, 5], stay: 1}]}");
    Resources::Define(WaveMeta::PathOf("W-4999"),
                      "{asset: Wave, groups: [{enemy: Buoy, point: [2, 5], stay: 1}]}");
    Play({4998, 4999});
    RunSeconds(40);
    EXPECT_EQ(spawned.size(), 2u);
    // Both enemies have a stay of 1, yet after forty seconds only the Buoy has gone. The Manta
    // neither leaves nor blocks the second wave, and the run is cleared only by killing it.
    EXPECT_EQ(waves->AliveCount(), 1);
    KillTargets();
    EXPECT_TRUE(waves->IsCleared());
}

TEST_F(WavesTest, TheArenaGoesOnPastItsList) {
    GameSetup::SetNewGameArena(0, 0);
    Play({});
    const auto listed = std::ssize(DataBalanceMaps::ArenaLists(0).front());
    const auto isPastList = [&] {
        KillTargets();
        EXPECT_FALSE(waves->IsCleared());
        // Indexes start at 0, so a list of n waves ends at n - 1. Asking for more than n means
        // that at least two waves beyond the list were reached.
        return waves->CurrentWave().index > listed;
    };
    EXPECT_TRUE(RunUntil(isPastList, 600));
}

TEST_F(SlowWavesTest, TheFieldIsNeverEmptyForLongAndEveryEnemyCanBeKilled) {
    int kills = 0;
    Events::Listen(EventID::OnEnemyDie, nullptr, [&] { ++kills; });
    // Only the first chapter's waves are ever flown at its slow pace.
    for (const auto& [stage, lastId] : {std::pair{0, 199}, {10, 9999}}) {
        GameSetup::SetNewGameCampaign(stage, stage / 10, 0);
        std::vector<int> ids = WavesWithoutBoss();
        std::erase_if(ids, [&](int id) { return id > lastId; });
        Play(ids);
        // The listener serves both passes, so the count restarts with each one.
        kills = 0;
        for (float lastSeen = Time::Now(); !waves->IsCleared(); RunFrames()) {
            for (const auto& enemy : spawned) {
                if (enemy && enemy->IsShown() && GameScreen::Field().Contains(enemy->Position())) {
                    lastSeen = Time::Now();
                }
            }
            // Stops the test after two seconds without a visible enemy in the field, which also
            // ends the loop if a wave gets stuck.
            ASSERT_LT(Time::Now() - lastSeen, 2) << waves->CurrentWave().name;
            // Killing comes after looking, so an enemy that has just entered counts as seen before
            // it dies.
            KillTargets();
            std::erase(spawned, nullptr);
        }
        // Equality shows that no enemy slipped away unkilled and that none was killed beyond the
        // announced total.
        EXPECT_EQ(kills, DataCollect::EnemyCount);
    }
}

TEST_F(SlowWavesTest, EnemiesComeFromOutOfViewAndTheLightOnesLeaveIfLeftAlone) {
    GameSetup::SetNewGameCampaign(10, 1, 0);
    Play(WavesWithoutBoss());
    Events::Listen<Ref<Node>>(EventID::OnSpawnEnemy, nullptr, [this](const Ref<Node>& enemy) {
        // The field is widened by half a unit, so an enemy may not appear right at the edge
        // either.
        EXPECT_FALSE(GameScreen::Field().Grown(0.5f).Contains(enemy->Position()))
            << enemy->name << " in " << waves->CurrentWave().name;
        spawned.push_back(enemy);
    });
    const auto isCleared = [&] {
        std::erase(spawned, nullptr);
        for (const auto& target : Targets()) {
            // Enemies that hold their ground would keep the run from clearing, so they are killed
            // here; the others must leave by themselves.
            if (target->node->Get<Enemy::EnemyMovement>()->holdsGround) target->DestroyObject();
        }
        return waves->IsCleared();
    };
    // The limit grows with the list, at 60 for each wave.
    ASSERT_TRUE(RunUntil(isCleared, 60.f * WavesWithoutBoss().size()));
    RunFrames(2);
    EXPECT_EQ(MapMovement::Instance()->Process, MapMovement::Instance()->MaxLength);
}

}  // namespace
