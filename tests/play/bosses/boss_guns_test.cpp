/*
 * Starts the guns of bosses by attack name, by clip handler or by letting the boss fight, and
 * watches which shots and markers come into the field. Most tests halt the boss's clips first,
 * start one gun, let game time run and then stop the gun or take a life to see what ends with it.
 * Shots are found by id over the whole field, so those left from an earlier step can pass for new
 * ones unless they are cleared or told apart by node. Bosses placed in a loop are switched off
 * before the next case.
 */
#include <set>

#include "app/pool/pooling_manager.h"
#include "app/scenes/scenes_manager.h"
#include "engine/animation/animator.h"
#include "engine/resources/fields.h"
#include "engine/scene/scenes.h"
#include "play/bosses/frame/boss_animation_events.h"
#include "play/run/enemies/enemy_attack_controller.h"
#include "play/run/enemies/enemy_health.h"
#include "play/run/game_manager.h"
#include "play/run/game_setup.h"
#include "play/run/waves/game_load_waves.h"
#include "support/boss_test.h"

namespace {

constexpr int redZoneId = 81071;
constexpr int redZoneBlastId = 90000;

class BossGuns : public BossTest {
protected:
    /// A boss with its clips halted, so that only the test starts its attacks.
    static Ref<BossAnimationEvents> PlacePuppet(const std::string& name,
                                                const std::string& changes = "") {
        const auto boss = Place(name, changes);
        boss->Get<Animator>()->SetEnabled(false);
        // No clip moves the body into place now, so it is put at the boss's origin by hand, and
        // the barrels under it with it.
        boss->Find("Body")->SetLocalPosition({});
        return boss->Get<BossAnimationEvents>();
    }

    // True at once if such a node is already in the field, so a test for a new shot must first
    // clear the old ones away.
    static bool Appears(int id, float seconds = 30) {
        return RunUntil([id] { return !Shown(id).empty(); }, seconds);
    }

    // Takes one life, not the whole boss: a later round is reached by calling it again, and a boss
    // with lives left has to be switched off separately.
    static void EndLife(const Ref<Node>& boss) { boss->Get<Enemy::EnemyHealth>()->DestroyObject(); }

    /// As a clip of the boss would call it.
    static void Call(BossAnimationEvents& boss, std::string_view handler) {
        // `Data` takes the address of this name, and a static string keeps that address valid
        // however long it is held.
        static const std::string source = "test";
        auto& controller = *boss.node->Get<Enemy::EnemyAttackController>();
        const auto found = Handler::Find(controller, handler);
        // This leaves only `Call`, not the test, which runs on with the failure recorded.
        ASSERT_TRUE(found) << handler;
        // It takes two steps: `prepare` turns the argument into something callable, which is then
        // run on the controller.
        found->prepare(Data{.file = &source}.WithText(""))(controller);
    }

    /// Hands back to the pool all that is in the field but the boss.
    static void ClearField(const Ref<Node>& boss) {
        for (const auto& pooled : Scenes::FindAll<ObjectPool>()) {
            // The boss is a pooled object as well, so without this check it would be sent away
            // with its shots.
            if (pooled->node != boss) PoolingManager::PoolObject(pooled->node);
        }
    }

    /// Counts the shots of that id that leave meanwhile, though the pool hands one node out again.
    struct ShotCount {
        void Run(float seconds) {
            // Time is cut into whole frames, because a node that went and came back between two
            // looks would be missed. At 60 frames a second, 0.15 seconds is 9 looks.
            for (int frame = RoundToInt(seconds * Time::framesPerSecond); frame > 0; --frame) {
                RunFrames();
                std::set<const Node*> now;
                for (const auto& shot : Shown(id)) now.insert(shot.Get());
                for (const Node* shot : now) count += out.contains(shot) ? 0 : 1;
                out = std::move(now);
            }
        }

        // First among the fields, so that `ShotCount{81302}` sets the id.
        int id = 0;
        int count = 0;
        // Kept from one `Run` to the next, so a shot still flying is not counted twice. The
        // pointers are compared and never followed.
        std::set<const Node*> out{};
    };
};

// Adds a pool to the shared helpers. The test in a run does without this one and loads the Play
// scene instead.
class BossGunsAlone : public BossGuns {
    const Ref<Node> pool = Build("PoolingManager:");
};

/// The red zone needs the real ship.
using SlowBossGunsInARun = BossGuns;

TEST_F(SlowBossGunsInARun, ARedZoneThatIsCutShortLeavesWithoutABlast) {
    GameSetup::SetNewGameCampaign(3, 0, 0);
    ScenesManager::LoadScene(Scene::Play);
    ASSERT_TRUE(RunUntil([] { return bool(GameManager::Player()); }));
    RunSeconds(3);
    // From here on the boss is the one to fill the field, not the waves.
    GameManager::Instance()->node->GetInChildren<GameLoadWaves>()->StopWaves();
    const auto boss = Place("BossJellyfish",
                            "with: {health: 1e12, light: 0, shot: 0, heavy: 0, ring: 0}\n"
                            "Animator: {speed: 20}");
    // Red zones belong to the round that follows two lost lives.
    EndLife(boss);
    EndLife(boss);

    ASSERT_TRUE(Appears(redZoneId));
    // At twenty times the speed the clips reach their next step before the zone has run its
    // course, and that step takes it away.
    RunSeconds(0.3f);
    EXPECT_TRUE(Shown(redZoneId).empty()) << "the next step has begun";
    EXPECT_TRUE(Shown(redZoneBlastId).empty());

    ASSERT_TRUE(Appears(redZoneId));
    // With the clips halted no next step can cut this second zone short, which leaves the lost
    // life as the one thing that might.
    boss->Get<Animator>()->SetEnabled(false);
    RunSeconds(2.1f);
    EndLife(boss);
    EXPECT_TRUE(Appears(redZoneBlastId, 0.3f)) << "a zone that was shot runs its course";
}

TEST_F(BossGunsAlone, TheScorpionSkipsACurvingShotThatHasNoHeading) {
    constexpr int third = 81018;
    constexpr int fourth = 81019;
    // The last id in the list is the one that must not fly. It is looked for in the frame in which
    // the one before it is first seen.
    Place("MinibossScop", "MinibossScop: {allIdCurveBullet: [81020, 81021, 81018, 81019]}");
    ASSERT_TRUE(Appears(third, 600));
    EXPECT_TRUE(Shown(fourth).empty());
}

TEST_F(BossGunsAlone, ACycleGoesOnPastAGunWithoutBulletsOrBarrels) {
    const struct {
        std::string boss, changes;
        int laterShot;
    } cases[] = {
        {"MinibossHelicopter", "{dataWingGun: {id: 1}, dataAutoGun: {barrels: []}}", 81010},
        {"MinibossScop", "{dataWingGun: {id: 1}, dataPlasma: {id: 2}}", 81042},
        {"BossJellyfish", "{dataGunBulletSlowToCheck: {id: 1}}", 81401},
    };
    for (const auto& [name, changes, laterShot] : cases) {
        const auto boss = Place(name, name + ": " + changes);
        EXPECT_TRUE(Appears(laterShot)) << name;
        // The log shows that the gun was really tried and found wanting, not passed over in
        // silence.
        EXPECT_FALSE(TakeLog().empty()) << name;
        EndLife(boss);
        boss->SetActive(false);
    }
}

TEST_F(BossGunsAlone, ClassicGunsEndWhenTheirBulletHasNoTemplate) {
    const std::string alienIds =
        "idBulletAutoGun: 1, idBulletRocket: 2, idBulletHandGuns: 3, idBulletHandBottomGuns: 4, "
        "idBulletGunSpec: 5";
    const std::pair<std::string, std::string> cases[] = {
        {"BossAlienYellow", alienIds},
        {"BossAlienYellow1", alienIds + ", dataAutoGunFlash: {id: 6}, idGunTop: 7"},
        {"BossDarkAssassin",
         "idBulletAutoGun: 1, idBulletCircle: 2, idBulletBurstCircle: 3, bltIdAttack78: [4], "
         "idBulletSaw: 5, idBulletRocketSlow: 6"},
    };
    // What the first boss's clips call besides its guns.
    const std::set<std::string> noGuns{"Talk", "DropCoins", "Pool"};
    for (const auto& [name, changes] : cases) {
        const auto boss = PlacePuppet(name, name + ": {" + changes + "}");
        for (const auto& [attack, start] : boss->allStartAttackActions) {
            if (!noGuns.contains(attack)) start();
        }
        // Taking the log also empties it. The first look must find complaints from the starts, and
        // the second must find none: a gun that went on without its bullet would complain again
        // within the second.
        EXPECT_FALSE(TakeLog().empty()) << name;
        RunSeconds(1);
        EXPECT_EQ(TakeLog(), "") << name;
    }
}

TEST_F(BossGunsAlone, ShotsLeaveAtTheDepthOfTheirGun) {
    constexpr float inFrontOfTheShots = 5;
    const struct {
        std::string boss;
        /// Started on a boss whose clips are halted; without one, the boss fights.
        std::string attack;
        // Lives taken before the wait, for shots that belong to a later round.
        int livesLost = 0;
        int shot = 0;
        /// The point under `Body` whose depth the shots take; else they fly in front of the others.
        std::string muzzle{};
    } cases[] = {
        {"BossFirePhoenix", "DropBrick", 0, 81406},
        {"BossFirePhoenix", "GunReflexC", 0, 81407, "CentreRack/Left/A"},
        {.boss = "BossTank", .shot = 81041},
        {.boss = "BossTank", .shot = 81011},
        {.boss = "BossTank", .livesLost = 1, .shot = 81010},
        {.boss = "BossTank", .livesLost = 1, .shot = 81302},
    };
    for (const auto& [name, attack, livesLost, shot, muzzle] : cases) {
        SCOPED_TRACE(name + " " + std::to_string(shot));
        const Ref<Node> boss = attack.empty() ? Place(name) : PlacePuppet(name)->node;
        if (!attack.empty()) boss->Get<BossAnimationEvents>()->OnStartAttack(attack);
        for (int life = 0; life < livesLost; ++life) EndLife(boss);
        // The depth is read from the placed boss, so the test holds wherever the template puts the
        // muzzle.
        const float z = muzzle.empty() ? inFrontOfTheShots : boss->Find("Body/" + muzzle)->Z();
        ASSERT_TRUE(Appears(shot));
        for (const auto& bullet : Shown(shot)) EXPECT_FLOAT_EQ(bullet->Z(), z);
        EndLife(boss);
        boss->SetActive(false);
    }
}

TEST_F(BossGunsAlone, TheJellyfishFightsOnWithoutAShipToLockOnTo) {
    // This fixture has no ship. At twenty times the speed, the 15 seconds below cover about 300
    // seconds of clips, so the step that would open a zone has ample time to come round.
    const auto boss = Place("BossJellyfish", "Animator: {speed: 20}");
    EndLife(boss);
    EndLife(boss);
    EXPECT_FALSE(Appears(redZoneId, 15));
}

TEST_F(BossGunsAlone, ClipsMaySwitchTheGunsThatARoundSwitches) {
    const struct {
        std::string boss, start, stop;
        int shot;
        /// Longer than a round of the gun.
        float seconds;
    } cases[] = {
        {"BossTank", "StartGunFragment", "StopGunFragment", 81301, 12},
        {"BossTank", "StartGunCheckPlayer", "StopGunCheckPlayer", 81010, 10},
        {"BossTank", "StartDropBombAttack", "StopDropBombAttack", 81072, 11},
        {"BossTank", "StartRocketAttack", "StopRocketAttack", 81041, 18},
        {"BossTank", "StartBigGunFixedAngle", "StopBigGun", 81302, 12},
        {"BossTank", "StartBigGunMultiple", "StopBigGun", 81302, 6},
        {"BossTank", "StartAutoSpawnBomb", "StopAutoSpawnBomb", 92201, 8},
        {"BossTank", "StartAutoGunLeftRight", "StopAutoGun", 81001, 6},
        {"BossDarkAssassin", "StartAutoCatch", "StopAutoCatch", 92209, 3},
    };
    for (const auto& [name, start, stop, shot, seconds] : cases) {
        SCOPED_TRACE(start);
        const auto boss = PlacePuppet(name);
        Call(*boss, start);
        ASSERT_TRUE(Appears(shot, seconds));
        RunSeconds(0.5f);  // a salvo that has begun goes on
        Call(*boss, stop);
        // Shots already in the air would make the next `Appears` true at once.
        ClearField(boss->node);
        // The same time that was enough for a first shot must now pass without one, which is why
        // it has to be longer than a round.
        EXPECT_FALSE(Appears(shot, seconds));
        EndLife(boss->node);
        boss->node->SetActive(false);
    }
}

TEST_F(BossGunsAlone, TheTanksClipsMayFireItsBigGunAndSendOrCallOffItsRam) {
    const auto tank = PlacePuppet("BossTank");
    const Ref<Node> ram = tank->node->Find("Ram");
    ShotCount bigBullets{81302};
    Call(*tank, "ShootBigBullet");
    bigBullets.Run(0.6f);
    EXPECT_EQ(bigBullets.count, 1);
    Call(*tank, "ShootMultipleBigBullet");
    bigBullets.Run(0.6f);
    // The count runs on from the single bullet before: 1 and then 6 more.
    EXPECT_EQ(bigBullets.count, 7);

    Call(*tank, "StartMoveAttack");
    RunFrames();
    EXPECT_TRUE(ram->IsShown());
    Call(*tank, "StopMoveAttack");
    // No frame is run after the call, so the ram has to be gone at once.
    EXPECT_FALSE(ram->IsShown()) << "a ram called off mid-field";
}

TEST_F(BossGunsAlone, TheAssassinsClipsMayCallOffARowOfSaws) {
    const auto assassin = PlacePuppet("BossDarkAssassin");
    ShotCount saws{81012};
    assassin->OnStartAttack("SawLeft");
    saws.Run(0.15f);
    Call(*assassin, "StopSawAttack");
    // A second is long enough for the rest of the row, yet the total stays at the two saws that
    // left before the stop.
    saws.Run(1);
    EXPECT_EQ(saws.count, 2);
}

TEST_F(BossGunsAlone, BlackHolesOpenAtBothWallsAndFireInwards) {
    constexpr int holeId = 92301;
    constexpr int holeShot = 81008;
    const auto phoenix = PlacePuppet("BossFirePhoenix");
    phoenix->OnStartAttack("AutoBlackHold");
    RunSeconds(3.7f);

    const auto holes = Shown(holeId);
    ASSERT_EQ(holes.size(), 2);
    // The holes mirror each other in x, so it doesn't matter which is listed first.
    EXPECT_FLOAT_EQ(holes[0]->Position().x, -holes[1]->Position().x);
    EXPECT_NE(holes[0]->Position().y, holes[1]->Position().y);
    EXPECT_GE(Shown(holeShot).size(), 3);
    // Shots fired towards the walls would be found further out than this.
    for (const auto& shot : Shown(holeShot)) EXPECT_LT(std::abs(shot->Position().x), 4.4f);
}

TEST_F(BossGunsAlone, MarkedFireballsOutliveTheirStopButNotALostLife) {
    constexpr int markerId = 92302;
    constexpr int blastId = 92303;
    const auto phoenix = PlacePuppet("BossFirePhoenix");
    phoenix->OnStartAttack("AutoFireballs");
    RunSeconds(0.7f);
    // This ends the laying of new markers; those already down run on to their blasts.
    phoenix->OnStopAttack("AutoFireballs");
    RunSeconds(1.4f);
    // After 2.1 seconds one marker has blown up and another is still counting down, so the lost
    // life below meets one of each.
    EXPECT_EQ(Shown(blastId).size(), 1);
    EXPECT_EQ(Shown(markerId).size(), 1);

    EndLife(phoenix->node);
    EXPECT_TRUE(Shown(markerId).empty());
    RunSeconds(0.6f);
    // Still the one blast: the marker that was taken away never reached its own.
    EXPECT_EQ(Shown(blastId).size(), 1);
}

}  // namespace
