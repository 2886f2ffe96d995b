/*
 * Runs the drones in a weapon rig, and one wing in the full Play scene, to check aiming, fire
 * rate, splitting, forking, stuns and the erasing of enemy bullets. The rig tests mount a drone by
 * id and rank, start it and compare the hits that several targets record, their places being
 * chosen so that just the wanted effect can reach each one. Saws come from a shared pool, so a
 * drone has to know which are still its own. The wing test saves its equipment before the scene
 * begins and then takes the wing through doubling, death and a revive.
 */
#include "app/events.h"
#include "app/pool/object_pool.h"
#include "data/drone_wing_state.h"
#include "data/save/data_save_equipments.h"
#include "play/run/play_scene_test.h"
#include "play/ship/player_item_timer.h"
#include "play/weapons/check_target.h"
#include "play/weapons/drones/drone_controller.h"
#include "play/weapons/drones/drone_stun_lock.h"
#include "support/weapon_rig.h"

namespace {

// The first number is the drone's item id, the second the pool id of the saw it sends out.
constexpr int sawDrone = 3007;
constexpr int sawId = 80308;

class DroneTest : public WeaponRig {
protected:
    Ref<Node> Start(int id, int rank) {
        const Ref<Node> drone = Mount(id, rank);
        StartAttack(drone);
        return drone;
    }
};

TEST_F(DroneTest, TurnsToItsTargetAndFiresTwiceAsFastWhenBoosted) {
    const auto target = Target({4, 0});
    Start(3001, 0);
    // The target is straight to the side, so the drone gets a second to turn before its hits are
    // counted.
    RunSeconds(1);
    for (const int multiplier : {1, 2}) {
        DroneWingState::FireRateMultiplier = multiplier;
        // Lets bullets fired at the old rate land before the count is cleared. The 2 s after that
        // should bring 12 hits, or 24 when doubled.
        RunSeconds(1);
        target->Forget();
        RunSeconds(2);
        EXPECT_NEAR(target->hits.size(), 12 * multiplier, 1);
    }
}

TEST_F(DroneTest, EveryTwentiethBulletBringsABlast) {
    const auto aimedAt = Target({0, 3});
    // Stands off the line of fire, so its first hit can come only from the blast, which deals ten
    // times a plain bullet's damage.
    const auto behind = Target({1, 4});
    Start(3000, 4);
    ASSERT_TRUE(RunUntil([&] { return !behind->hits.empty(); }));
    // The big one is larger, so it may land just before the twentieth.
    EXPECT_NEAR(aimedAt->hits.size(), 20.5, 0.5);
    EXPECT_FLOAT_EQ(behind->hits[0], 10 * aimedAt->hits[0]);
}

TEST_F(DroneTest, AMissSplitsOnce) {
    const Ref<Node> drone = Start(3002, 4);
    RunFrames(1);
    StopAttack(drone);
    // The volley from the single frame has split by the first look, at 0.6 s. Still finding 8 at
    // 1.2 s shows that the pieces did not split again.
    for (int check = 0; check < 2; ++check) {
        RunSeconds(0.6f);
        EXPECT_EQ(Flying("PlayerBullet").size(), 8u);
    }
}

TEST_F(DroneTest, TheLaserForksToTwoNeighboursAndRechargesWhenItsTargetIsGone) {
    const auto first = Target({0, 3});
    const auto second = Target({1, 4});
    // Placed in scene coordinates, hence the mount point added by hand.
    const auto third = TargetTest::Target(mountPoint + Vec2{-2, 4});
    const auto fourth = Target({3, 5});
    Start(3004, 4);
    RunSeconds(0.5f);
    EXPECT_FLOAT_EQ(second->hits.at(0), 0.3f * first->hits.at(0));
    EXPECT_EQ(third->stun, 0.5f);
    // The two forks have gone to the second and third targets, so nothing is left for this one
    // although it is near.
    EXPECT_TRUE(fourth->hits.empty());

    // Losing the main target ends the beam, and the drone recharges before it takes another. The
    // second target is still unhurt after 2.4 s and hit by 2.7 s.
    first->node->SetActive(false);
    second->Forget();
    RunSeconds(2.4f);
    EXPECT_TRUE(second->hits.empty());
    RunSeconds(0.3f);
    EXPECT_FALSE(second->hits.empty());
}

TEST_F(DroneTest, TheseEraseEnemyBullets) {
    constexpr int shellBlast = 90537;
    const struct {
        int id, rank;
        bool erases;
        /// With a blast of its own where the bullet was.
        bool marksIt = false;
    } cases[] = {{3005, 3, false},
                 {3005, 4, true},
                 {3006, 0, true},
                 {sawDrone, 0, true},
                 {3006, 4, true, true}};
    for (const auto& [id, rank, erases, marksIt] : cases) {
        const Ref<Node> bullet = EnemyBullet({0, 10});
        // Noted beforehand, because the bullet is hidden by the time the blast is looked for.
        const Vec2 where = bullet->Position();
        const Ref<Node> drone = Start(id, rank);
        // A drone that erases nothing must let the whole 2 s pass with the bullet still showing,
        // so a false result is the right one there.
        EXPECT_EQ(RunUntil([&] { return !bullet->IsShown(); }, 2), erases) << id;
        EXPECT_EQ(std::ranges::any_of(Shown(shellBlast),
                                      [&](const Ref<Node>& blast) {
                                          return Distance(blast->Position(), where) < 1e-3f;
                                      }),
                  marksIt)
            << id;
        drone->DestroyNow();
    }
}

TEST_F(DroneTest, AHiddenDroneRecallsItsSawsOnlyOnce) {
    const Ref<Node> first = Start(sawDrone, 0);
    RunFrames(2);
    first->SetActive(false);
    EXPECT_TRUE(Shown(sawId).empty());

    // The second drone can be given the very saw that the first one recalled. Hiding the first
    // again must not take it away.
    Start(sawDrone, 0);
    RunFrames(2);
    first->SetActive(true);
    first->SetActive(false);
    EXPECT_EQ(Shown(sawId).size(), 1u);
}

TEST_F(DroneTest, LightningHopsToAndFroAndAnExtraBoltStartsElsewhere) {
    const auto nearer = Target({0, 3});
    const auto farther = Target({2, 4});
    const Ref<Node> drone = Mount(3008, 2);
    // Starts only the search for targets, so that the drone has found both before its first bolt.
    drone->Get<CheckTarget>()->StartAttack(0);
    RunSeconds(0.1f);
    StartAttack(drone);
    RunSeconds(0.3f);
    StopAttack(drone);
    RunSeconds(2);
    const float full = nearer->hits.at(0);
    const auto weak = testing::FloatEq(0.35f * full);
    // A bolt that starts at the nearer target does full damage there and 35% after hopping to the
    // farther one. The extra bolt starts at the farther one and does the reverse. The whole
    // pattern comes twice.
    EXPECT_THAT(nearer->hits, testing::ElementsAre(full, weak, full, weak));
    EXPECT_THAT(farther->hits, testing::ElementsAre(weak, full, weak, full));
}

TEST_F(DroneTest, SomeTargetsCannotBeStunned) {
    for (const auto& [id, stunned] : {std::pair(enemyId, true), {29999, false}, {30041, false}}) {
        // Each id gets a new target, so the answer depends on the id and not on a stun that is
        // already running.
        EXPECT_EQ(DroneStunLock::TryStun(TargetTest::Target({}, "Enemy", id)->node, 1), stunned);
    }
}

using WingTest = PlaySceneTest;

TEST_F(WingTest, FliesWithTheShipDoublesForAWhileAndComesBackWithARevive) {
    DataSaveEquipments::CheckInit();
    // Saved before Begin, so that the wing is already equipped when the scene starts.
    DataSaveEquipments::Save(0, 0, {1000, noItem, noItem}, {1005, noItem, 3000});
    Begin();
    const auto wing = Scenes::FindAll<DroneController>().at(0);
    // Each drone carries one CheckTarget, so counting these under the wing counts its drones.
    const auto drones = [&] { return wing->node->GetAllInChildren<CheckTarget>().size(); };
    const auto fires = [] {
        return std::ranges::any_of(Scenes::FindAll<ObjectPool>(),
                                   [](const auto& pooled) { return pooled->GetID() == 80301; });
    };
    EXPECT_TRUE(RunUntil(fires, 3));

    const auto timers = Scenes::FindAll<PlayerItemTimer>().at(0);
    timers->OnGetItemX2Drone({});
    EXPECT_EQ(drones(), 2u);
    EXPECT_TRUE(DroneWingState::IsDoubled);
    // Ends the doubling by hand instead of waiting for its time to run out.
    timers->onX2Drone(false);
    EXPECT_EQ(drones(), 1u);

    Ship()->DestroyObject();
    EXPECT_EQ(drones(), 0u);
    // Lets the last bullets disappear, so that fires() can become true again only through new
    // shots after the revive.
    RunUntil(std::not_fn(fires), 2);
    Events::Post(EventID::OnReborn);
    EXPECT_TRUE(RunUntil([&] { return drones() == 1 && fires(); }));
}

}  // namespace
