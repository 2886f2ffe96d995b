/*
 * Fires bullets at simple targets in a simulated scene and checks where they fly, what they hit
 * and how they come back to the pool. A test builds a hidden bullet with Make or names a pooled
 * template by id, arms it with the Shot from Counted, and runs frames or seconds of game time. The
 * callbacks of that shot write into two fields of the fixture, hits and ends, which the test
 * compares with what it expects. Both fields are shared by whatever a test fires, so a loop over
 * several bullets empties them between rounds.
 */
#include "app/pool/pooling_manager.h"
#include "engine/core/random.h"
#include "engine/render/screen.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "play/projectiles/bullet_object.h"
#include "play/projectiles/carriers/bullet_formation.h"
#include "play/projectiles/carriers/bullet_mother.h"
#include "play/projectiles/free/bullet_parabol.h"
#include "play/projectiles/straight/bullet_player7.h"
#include "play/run/base_health.h"
#include "play/run/game_screen.h"
#include "play/run/game_setup.h"
#include "support/scene_test.h"

namespace {

// The templates fired by id. The stock sweep below also uses this one as the lower bound of its
// range.
constexpr int orb = 81001;
constexpr int riderOrb = 81058;
constexpr int ringFormation = 81050;
// The riders of one ring. Flying() counts the carrier as a bullet too, so a fresh ring shows 1 +
// 18.
constexpr int ringSize = 18;
constexpr int eel = 81085;
constexpr int ricochet = 81086;
constexpr int charge = 81087;

// The pool, the hit list and the end count are members, so each test starts with an empty pool and
// clean counters. The callbacks capture the fixture itself, so a shot from Counted must not be
// used after its test.
class Bullets : public SceneTest {
protected:
    /// An unarmed, hidden bullet of a class, written as `Class: {fields}`.
    static Ref<Node> Make(const std::string& component, Vec2 position = {}) {
        // The component text is appended as further top-level lines, so it may hold several keys,
        // such as a class and its children. The bullet stays inactive so that a test can arm it
        // before it first wakes.
        const auto bullet = Build(
            "extends: PoolingObjects/Bullets/PlayerShell\nwith: {id: 89999}\nactive: false\n" +
            component);
        bullet->SetPosition(position);
        return bullet;
    }

    // Lies in the layer Enemy, which Counted aims at. The id matters only to seekers that carry a
    // list of ids to ignore, and the radius decides how early a flight is stopped.
    static Ref<Node> Target(Vec2 position, float radius = 0.5f, int id = 30001) {
        const auto target = Build(
            "{layer: Enemy, BaseHealth: {}, ObjectCollider: {}, ObjectPool: " + std::to_string(id) +
            ", CircleCollider: {radius: " + std::to_string(radius) + "}}");
        target->SetPosition(position);
        // Health is set up by hand here, so the target can take damage from the first frame on.
        target->Get<BaseHealth>()->Initialize();
        return target;
    }

    /// One that counts its hits and ends.
    Shot Counted(float speed, float lifetime = 20, float angle = 0) {
        // Angles are in degrees, counter-clockwise from straight up: 0 flies up, 90 flies towards
        // negative x, 180 flies down and -90 towards positive x. Hits are stored with the node
        // that was struck, while ends are only counted.
        return {.force = BulletForceType::Ally,
                .targetLayer = Layer::Named("Enemy"),
                .speed = speed,
                .lifetime = lifetime,
                .angle = angle,
                .onCollision = [this](const Ref<Node>& hit, Vec2) { hits.push_back(hit); },
                .onDestroy = [this](const Ref<Node>&, Vec2) { ++ends; }};
    }

    // Being inactive is not enough, because a bullet fresh from Make is inactive as well. The
    // parent tells a returned bullet from one that was not fired yet.
    bool IsPooled(const Ref<Node>& bullet) const {
        return !bullet->IsActive() && bullet->Parent() == pool;
    }
    // Lets the game run until the bullet is back and gives false if RunUntil gives up before that.
    bool EndsInPool(const Ref<Node>& bullet) const {
        return RunUntil([&] { return IsPooled(bullet); });
    }
    /// The bullets on show anywhere in the scene.
    static size_t Flying() { return Scenes::FindAll<IBullet>().size(); }

    Ref<Node> pool = Build("PoolingManager: {}");
    // Keeps the order of the hits, over all bullets of the test. A test that flies several bullets
    // either empties it with std::exchange or compares the whole sequence at the end.
    std::vector<Ref<Node>> hits;
    // Counts onDestroy calls. For most classes here a flight that stops at a target adds nothing,
    // and one that runs out adds one.
    int ends = 0;
};

// Flies one bullet of each class twice, first into a target and then, as the same reused copy,
// through empty space. The second flight shows that nothing of the first is left in the bullet.
TEST_F(Bullets, EveryClassHitsOnceEndsOnceAndReturnsToThePool) {
    // What a flight with nothing to hit does: Reports calls onDestroy once, LeavesSilently goes
    // back to the pool without the call, and FliesOn has to be revoked by the test. A row that
    // names none gets Reports.
    enum Miss { Reports, LeavesSilently, FliesOn };
    const struct {
        std::string component;
        Miss miss = Reports;
    } classes[] = {
        {"Bullet_Linearly: {}"},
        {"Bullet_Plasma: {}"},
        {"Bullet_Ball: {}"},
        {"Bullet_SlowDown: {}"},
        {"Bullet_Curve: {randomCurve: true}"},
        {"Bullet_Drop: {}"},
        {"Bullet_DropDown: {}"},
        {"BulletCircleMove: {}"},
        {"BulletZigZag: {}"},
        {"Bullet_Reflex: {}"},
        {"Bullet_Player3: {}"},
        {"BulletSlowDownAndCheckTarget: {}"},
        {"Bullet_Rocket: {}"},
        {"Homing_Missile: {}"},
        {"Homing_Missile1: {}"},
        {"Homing_Missile2: {}"},
        {"Homing_Missile3: {}"},
        {"Homing_MissileNoLerp: {}"},
        {"BulletJumpStop: {}"},
        {"Bullet_Sine: {magnitude: 0.2}"},
        {"Bullet_MissileSine: {magnitude: 0.2}"},
        {"Bullet_SineWave: {}"},
        {"Bullet_Reflex1: {}", LeavesSilently},
        {"Bullet_JumpCheckAuto: {}", LeavesSilently},
        {"BulletJumpLoop: {}", FliesOn},
        {"Bullet_Jump: {idBulletChild: 81002}", FliesOn},
    };
    for (const auto& [component, miss] : classes) {
        SCOPED_TRACE(component);
        // Covers y from 0.5 to 1.9, straight ahead of the start, so even a class that slows down
        // or sways early meets it.
        const auto target = Target({0, 1.2f}, 0.7f);
        const auto bullet = FireBullet(Make(component), Counted(10, 3));
        EXPECT_TRUE(EndsInPool(bullet));
        // Comparing with a list of one checks both the target and that it was reported just once.
        // The exchange empties the list for the next row.
        EXPECT_EQ(std::exchange(hits, {}), std::vector{target});
        // Plasma is the exception among the classes: it calls onDestroy even after a hit, where
        // the others report the hit alone.
        EXPECT_EQ(std::exchange(ends, 0), component.starts_with("Bullet_Plasma") ? 1 : 0);
        target->DestroyNow();

        // The same copy again, armed before its activation, with nothing to hit.
        bullet->SetPosition({});
        bullet->Get<IBullet>()->SetBullet(Counted(10, 3));
        bullet->SetActive(true);
        // Four seconds outlast the lifetime of 3, so the bullet has had its chance to end by
        // itself. It is then revoked, and a revoked flight must not count as an end.
        if (miss == FliesOn) {
            RunSeconds(4);
            EXPECT_GT(bullet->Position().y, 9);
            bullet->Get<IBullet>()->Revoke();
            // Whatever is still flying carries the same callbacks and would otherwise add to the
            // hits of the next row.
            RunSeconds(8);  // for what it shed
        }
        EXPECT_TRUE(EndsInPool(bullet));
        EXPECT_EQ(std::exchange(ends, 0), miss == Reports ? 1 : 0);
    }
}

// Walks the enemy templates on disk instead of a fixed list, so a new template with an id in the
// range is covered as soon as it is added.
TEST_F(Bullets, EveryStockTemplateHitsWhatItIsAimedAt) {
    constexpr int emp = 81037;
    // Covers y from -3.2 to -0.8. Shots that fly straight go down at 180 degrees into it, and
    // seekers get it as their target too.
    const auto ship = Target({0, -2}, 1.2f);
    for (const std::string& path : Resources::List("PoolingObjects/Bullets/BulletEnemy")) {
        const int id = Resources::Template(path)->Get<IPooling>()->GetID();
        // Keeps the ids from 81001 to 81059, both included, without the three named ones. The path
        // of a template plays no part in the choice.
        if (id < orb || id > 81059 || id == 81015 || id == 81016 || id == emp) continue;
        Shot shot = Counted(6, 4, 180);
        shot.target = ship;
        // A formation is a carrier with riders and has its own way of being fired, so the template
        // decides which call is used.
        const auto bullet = PoolingManager::TemplateOf(id)->Get<Bullet_Formation>()
                                ? Bullet_Formation::Fire(id, {}, shot)
                                : FireBullet(id, {}, shot);
        EXPECT_TRUE(EndsInPool(bullet)) << path;
        // Asks for at least one hit, not for one exactly, since a formation may strike with
        // several riders.
        EXPECT_FALSE(std::exchange(hits, {}).empty()) << path;
        // With the carrier back in the pool its riders must be gone too, or they would fly into
        // the next round.
        EXPECT_EQ(Flying(), 0u) << path;
    }
}

// Flies the same bullet twice over 3 + 12 running frames, once without a break and once with 60
// frozen frames in between. Anything that advances by frame instead of by game time would end up
// elsewhere.
TEST_F(Bullets, APauseDoesNotChangeAFlight) {
    for (const std::string component :
         {"Bullet_Rocket: {}", "Bullet_Plasma: {addSpeedPerFrame: 0.1, maxSpeed: 30}",
          "Bullet_Curve: {randomCurve: true, circle: true}", "Homing_Missile1: {lerpSlow: 0.2}"}) {
        SCOPED_TRACE(component);
        // A copy of the state of the random source. Putting it back before each flight gives both
        // the same draws, without which a random curve would differ even with no pause.
        const RandomSource draws = gameRandom;
        const auto placeAfter = [&](int pausedFrames) {
            gameRandom = draws;
            const auto bullet = FireBullet(Make(component), Counted(8));
            RunFrames(3);
            Time::SetScale(0);
            RunFrames(pausedFrames);
            // Time has to run again before the last 12 frames, and also for the next component.
            Time::SetScale(1);
            RunFrames(12);
            const Vec2 place = bullet->Position();
            // Removed at once, so the first flight cannot meet the second.
            bullet->DestroyNow();
            return place;
        };
        const Vec2 unpaused = placeAfter(0);
        EXPECT_NEAR_POINT(placeAfter(60), {unpaused});
    }
}

// The target waits at the origin, 3 units beside the bullet, to catch one that looks for hits or
// jumps there when a length or time of 0 spoils its sums. A position that is not a number fails as
// well, since no comparison with it holds.
TEST_F(Bullets, ARadiusOrADurationOfNothingIsHarmless) {
    for (const std::string component :
         {"Bullet_Linearly: {fixedOnLinecast: true, checkPoints: [.], pointRadius: [0]}",
          "BulletSlowDownAndCheckTarget: {lerpDuration: 0, gainSpeedDuration: 0, rotateTime: 0}",
          "BulletJumpLoop: {jumpTime: 0, jumpDist: 0.2}"}) {
        SCOPED_TRACE(component);
        const auto atOrigin = Target({0, 0});
        const auto bullet = FireBullet(Make(component, {3, 0}), Counted(6));
        RunSeconds(0.5f);
        EXPECT_TRUE(hits.empty());
        EXPECT_NEAR(bullet->Position().x, 3, 0.001f);
        EXPECT_GT(bullet->Position().y, 2.5f);
        bullet->DestroyNow();
        atOrigin->DestroyNow();
    }
}

TEST_F(Bullets, FlyTheirOwnPaths) {
    // Three rows as examples. The curve has speed pi and turns 90 degrees a second, so its radius
    // is pi / (pi / 2) = 2, and after 2 seconds it has flown half a circle to x = -4. The
    // reflecting bullet flies 5.4 to the right, meets the wall and spends the other 5.4 of its
    // 10.8 going up. The delayed bullet moves for only 1.5 - 0.5 seconds at speed 4 and is at x =
    // -4.
    const struct {
        std::string component;
        float speed, lifetime, angle, seconds;
        Vec2 place;
    } paths[] = {
        {"Bullet_Linearly: {delayStartTime: 0.5}", 4, 9, 90, 1.5f, {-4, 0}},
        {"Bullet_Plasma: {addSpeedPerFrame: 9, maxSpeed: 6}", 1, 9, 0, 1, {0, 6}},
        {"Bullet_Ball: {addSlowDelta: 0}", 10, 9, 0, 1.33f, {0, 0}},
        {"Bullet_SlowDown: {addSlowDelta: 0}", 6, 9, 0, 1, {0, 1.25f}},
        {"Bullet_Curve: {deltaCurve: 90}", pi, 9, 0, 2, {-4, 0}},
        {"Bullet_DropDown: {}", 8, 9, -90, 1.6f, {4, -4}},
        {"BulletCircleMove: {Radius: 1, RotateSpeed: 1.571}", 2, 9, 0, 1, {1, 2}},
        {"BulletZigZag: {countZigZag: 3, angleZigZag: [90]}", 2, 9, 0, 3.5f, {1, 2}},
        {"Bullet_Reflex: {}", 5.4f, 9, -90, 2, {5.4f, 5.4f}},
        {"Bullet_Reflex1: {}", 6, 9, 45, 2.26f, {-1.2f, 9.6f}},
        {"BulletSlowDownAndCheckTarget: {}", 5, 9, 0, 1.4f, {0, 2}},
        {"BulletSlowDownAndCheckTarget: {lerpDuration: 0}", 5, 9, 0, 0.1f, {0, 2}},
        {"Bullet_Rocket: {drop: true, betaLerp: 60}", 10, 9, -90, 0.82f, {1.6f, -4.9f}},
        {"Homing_Missile1: {timeDelayLaunch: 0.5}", 4, 9, 0, 1.55f, {0, 4.1f}},
        {"BulletJumpStop: {}", 3, 1.2f, 0, 0.6f, {0, 2.8f}},
        {"BulletJumpLoop: {}", 1, 9, 0, 4, {0, 10}},
        {"Bullet_Sine: {frequency: 1.571, startTime: 1}", 9, 9, 0, 1, {-1, 2}},
        {"Bullet_SineWave: {}", 3, 2, 10, 0.5f, {-3, 1.5f}},
        {"Bullet_SineWave: {}", 3, 2, 0, 0.5f, {0, 1.5f}},
        {"Bullet_SineWave: {}", -3, 2, 10, 0.5f, {-3, -1.5f}},
        {"Bullet_SineWave: {}", 0, 2, 10, 0.5f, {0, 0}},
    };
    for (const auto& path : paths) {
        const auto bullet =
            FireBullet(Make(path.component), Counted(path.speed, path.lifetime, path.angle));
        RunSeconds(path.seconds);
        EXPECT_LT(Distance(bullet->Position(), path.place), 0.25f)
            << path.component << " is at " << testing::PrintToString(bullet->Position());
    }
}

// Enemy fire runs at 0.9 of its speed in the early stages: 3.6 instead of 4 after one second.
TEST_F(Bullets, OnlyEnemyFireIsSlowedInTheFirstStagesAndFliesAsFar) {
    Shot shot = Counted(4, 2);
    const auto ally = FireBullet(orb, {}, shot);
    shot.force = BulletForceType::Enemy;
    const auto slowed = FireBullet(orb, {}, shot);
    // Set while the slowed bullet is already in flight. It still is at 3.6 after a second, so the
    // stage counts at the moment of firing.
    GameCampaignSetup::StageIndex = 10;
    const auto later = FireBullet(orb, {}, shot);
    RunSeconds(1);
    EXPECT_NEAR_POINT(ally->Position(), {0, 4});
    EXPECT_NEAR_POINT(slowed->Position(), {0, 3.6f});
    EXPECT_NEAR_POINT(later->Position(), {0, 4});
    ASSERT_TRUE(EndsInPool(slowed));
    // Its range stays speed times lifetime, 4 * 2 = 8, so the slowed bullet must live longer,
    // about 8 / 3.6 = 2.2 seconds. The place can be read after the return because pooling leaves
    // the position alone.
    EXPECT_NEAR(slowed->Position().y, 8, 0.15f);
}

// At 60 frames a second a speed of 120 makes steps of 2 units, while the targets are 0.04 wide.
// Only a check along the whole step finds them, and it has to follow the new heading, because the
// bullet woke facing up and is then fired to the left.
TEST_F(Bullets, AFastShotCannotLeapOverATargetOnAnyHeadingAndMayPassShields) {
    const auto bullet = Make(
        "Bullet_Linearly: {parentPoints: Points}\n"
        "children: {Points: {children: {Nose: {at: [0, 1]}}}}");
    const auto shield = Target({-3, 0}, 0.02f);
    shield->tag = "Shield";
    const auto hull = Target({-6.2f, 0}, 0.02f);
    bullet->SetActive(true);  // it wakes facing up
    for (const bool throughShield : {false, true}) {
        Shot shot = Counted(120, 9, 90);
        shot.throughShield = throughShield;
        bullet->SetPosition({});
        EXPECT_TRUE(EndsInPool(FireBullet(bullet, shot)));
    }
    // The first flight stops at the shield. The second passes it and goes on to the hull behind
    // it.
    EXPECT_EQ(hits, (std::vector{shield, hull}));
}

TEST_F(Bullets, PiercingShotsReportEachTargetAndTheWindEndsOnItsThird) {
    // Four targets in one column, all in the way of both bullets.
    for (const float y : {1, 3, 5, 7}) Target({0, y});
    EXPECT_TRUE(EndsInPool(FireBullet(Make("Bullet_Linearly: {throughAll: true}"), Counted(9))));
    EXPECT_EQ(std::exchange(hits, {}).size(), 4);
    EXPECT_TRUE(EndsInPool(FireBullet(Make("Bullet_Wind: {bltRenderer: Body}"), Counted(9))));
    EXPECT_EQ(hits.size(), 3);
    // One end for each flight: the piercing shot when its life is over, the wind at its third hit.
    EXPECT_EQ(ends, 2);
}

// The two resting orbs differ in their force and in their side of the origin, and the plasma lies
// between them.
TEST_F(Bullets, PlasmaErasesOnlyEnemyFire) {
    Shot shot = Counted(0);
    const auto spared = FireBullet(orb, {0.5f, 0}, shot);
    shot.force = BulletForceType::Enemy;
    const auto erased = FireBullet(orb, {-0.5f, 0}, shot);
    shot.targetLayer = Layer::Named("Bullet");
    FireBullet(Make("Bullet_Plasma: {canClearEnemyBullets: true}"), shot);
    RunFrames(2);
    EXPECT_FALSE(IsPooled(spared));
    EXPECT_TRUE(IsPooled(erased));
    // An erased bullet goes to the pool without a call of onDestroy.
    EXPECT_EQ(ends, 0);
}

// With delayPool the hit hides the body at once, but the bullet itself stays active for half a
// second. This fires it again inside that half second.
TEST_F(Bullets, ADelayedReturnDoesNotEndTheNextFlight) {
    Target({0, 1});
    const auto bullet =
        FireBullet(Make("Bullet_Linearly: {delayPool: 0.5, bodyOffNow: Body}"), Counted(5));
    ASSERT_TRUE(RunUntil([&] { return !hits.empty(); }));
    EXPECT_TRUE(bullet->IsActive());
    EXPECT_FALSE(bullet->Find("Body")->IsActive());

    bullet->Get<IBullet>()->Revoke();
    // Away from the target at the origin's column, so the second flight has nothing to hit and its
    // body should stay visible.
    bullet->SetPosition({3, 0});
    FireBullet(bullet, Counted(1));
    // Runs past the 0.5 seconds after which the first flight would have gone back to the pool.
    RunSeconds(1);
    EXPECT_TRUE(bullet->Find("Body")->IsShown());
}

// The minute between the two falls shows whether the fall is measured from the bullet's own start
// or from the start of the run. In the second case the later bullet would be far lower.
TEST_F(Bullets, ADropFallsAlikeEarlyAndLateInARun) {
    const auto fall = [&] {
        const auto bullet = FireBullet(Make("Bullet_Drop: {}"), Counted(4, 9, -45));
        RunSeconds(1);
        return bullet->Position();
    };
    const Vec2 early = fall();
    RunSeconds(60);
    EXPECT_LT(Distance(fall(), early), 0.05f);
    // Fired upwards at 45 degrees, it has to be below its start after a second, or two equal
    // flights without any fall would pass too.
    EXPECT_LT(early.y, -1);
}

// The shield and the ignored enemy are nearer, at about 2.8 and 4.2 units against 5.7 for the
// wanted one, so a seeker that simply takes the nearest fails.
TEST_F(Bullets, SeekersTurnToALiveTargetAndPassOverShieldsAndIgnoredIds) {
    const auto wanted = Target({4, 4});
    Target({-2, 2})->tag = "Shield";
    Target({-3, 3}, 0.5f, 30009);
    for (const char* seeker :
         {"Homing_Missile2: {}", "Homing_Missile3: {listIgroneEnemies: [30009]}",
          "Bullet_Player3: {listIgroneEnemies: [30009]}"}) {
        EXPECT_TRUE(EndsInPool(FireBullet(Make(seeker), Counted(6)))) << seeker;
        EXPECT_EQ(std::exchange(hits, {}), std::vector{wanted}) << seeker;
    }
}

// The bullets start straight up while the target lies to the right, so a homer that never turns
// misses it.
TEST_F(Bullets, HomersReachATargetOffTheirHeading) {
    const auto target = Target({4, 3});
    // A tossed missile has no lock, whatever its template says.
    for (const char* homer : {"Homing_Missile: {}", "Homing_Missile1: {}",
                              "Homing_Missile1: {isLocked: true, timeToBlock: 0}",
                              "Bullet_JumpCheckAuto: {}", "Homing_MissileNoLerp: {lerpAngle: 200}",
                              "BulletSlowDownAndCheckTarget: {isFacing: true}"}) {
        EXPECT_TRUE(EndsInPool(FireBullet(Make(homer), Counted(6)))) << homer;
        EXPECT_EQ(std::exchange(hits, {}), std::vector{target}) << homer;
    }

    Shot handed = Counted(6);
    // A target given with the shot wins over a nearer one. The rocket must also pass through the
    // other target, which lies almost on the line from the origin to (4, 3), without reporting it.
    handed.target = target;
    Target({1, 0.8f});  // in the way
    EXPECT_TRUE(EndsInPool(FireBullet(Make("Rocket_No_Attack: {}"), handed)));
    EXPECT_EQ(hits, std::vector{target});
}

// The target lies about 159 degrees off the first heading, and the missile may turn by 90 at most.
// It therefore ends flying level to the left and does not come round.
TEST_F(Bullets, AMissileKeepsItsHeadingAtItsTurnLimit) {
    Shot shot = Counted(2);
    shot.target = Target({-3, -8});
    const auto missile =
        FireBullet(Make("Homing_Missile2: {lerpAngle: 1, maxLerpValue: 90}"), shot);
    RunSeconds(3);
    EXPECT_NEAR(missile->Angle(), 90, 2);
}

TEST_F(Bullets, SomeFlyToAPlace) {
    const auto emp = FireBullet(Make("Bullet_EMP: {}", {2, 5}), Counted(4));
    EXPECT_TRUE(EndsInPool(emp));
    // Compares exactly, so the bullet has to land on the place and not merely pass close to it in
    // its last step.
    EXPECT_EQ(emp->Position(), Vec2{});
    EXPECT_EQ(ends, 1);

    EXPECT_TRUE(EndsInPool(FireBullet(Make("Bullet_MoveToTarget: {}", {0, 8}), Counted(4))));
    // The arrival is reported as one collision with an empty reference, so a handler of this class
    // must expect a hit without a node.
    EXPECT_EQ(hits, std::vector{Ref<Node>()});

    Shot shot = Counted(4);
    shot.target = Target({0, -6});
    // The clip named Attack carries the event Pool at 0.2 seconds, which gives this flower a way
    // back to the pool. The Animator is therefore part of the bullet and not mere decoration.
    const auto flower = Make(
        "Bullet_Flower: {anim: .}\n"
        "Animator: {clips: {Idle: {length: 1}, Attack: {events: {0.2: Pool}}}}");
    EXPECT_TRUE(EndsInPool(FireBullet(flower, shot)));
    // The exact place is left open: y may be from -6.6 to -0.4, and x from 0.4 to 1.6 on either
    // side.
    EXPECT_NEAR(flower->Position().y, -3.5f, 3.1f);
    EXPECT_NEAR(std::abs(flower->Position().x), 1, 0.6f);
}

// The test arms only the jumper, yet both hits arrive in its list, so the shed bullets must take
// over the callbacks of the shot that made them.
TEST_F(Bullets, AJumperShedsTwoBulletsThatReportToItsShooter) {
    Target({-2, 0.5f});
    Target({2, 0.5f});
    FireBullet(Make("Bullet_Jump: {idBulletChild: 81002}"), Counted(1));
    RunSeconds(1.5f);
    EXPECT_EQ(hits.size(), 2);
}

// A rider that has ended goes back to the pool and may be handed out again while its old carrier
// still lives. The carrier must then let go of it.
TEST_F(Bullets, AFormationGrowsAtItsSpeedAndClearsOnlyItsOwnChildren) {
    const auto carrier = Bullet_Formation::Fire(ringFormation, {}, Counted(2, 1.5f));
    RunSeconds(1);
    EXPECT_EQ(Flying(), 1u + ringSize);
    EXPECT_NEAR(carrier->Find("Points")->Scale().x, 2.2f, 0.05f);

    RunSeconds(1);  // the children's lifetime is over, and one is fired anew
    // Fired with a lifetime of 99, so if it is gone at the end, something other than its age has
    // taken it.
    const auto reused = FireBullet(riderOrb, {}, Counted(0, 99));
    Bullet_Formation::Fire(ringFormation, {}, Counted(0, 99));
    RunSeconds(16);
    EXPECT_TRUE(IsPooled(carrier));
    EXPECT_FALSE(IsPooled(reused));
    // Only the reused orb may be left, which also means that the second ring has cleared its own
    // riders.
    EXPECT_EQ(Flying(), 1u);
}

// The second place is straight above the start, where a curve computed from the sideways distance
// would have nothing to work with.
TEST_F(Bullets, AParabolGoesOutAndBackEvenStraightUpOrDown) {
    for (const std::string place : {"[3, 1]", "[0, 3]"}) {
        const auto rig = Build("children: {Aim: {at: " + place +
                               "}, Home: {at: [-1, 0]}, "
                               "Shot: {BulletParabol: {target: Aim, endPoint: Home}}}");
        const auto shot = rig->Find("Shot");
        // The turning point has to be met exactly in one frame. The wait for the way home starts
        // only after that, since IsReady marks the end of the whole trip.
        EXPECT_TRUE(RunUntil([&] { return shot->Position() == rig->Find("Aim")->Position(); }));
        EXPECT_TRUE(RunUntil([&] { return shot->Get<BulletParabol>()->IsReady; }));
        EXPECT_NEAR_POINT(shot->Position(), {-1, 0});
    }
    // Turned to point down, its way keeps a trace of x, and it still winds up before the dart.
    const auto down = FireBullet(charge, {}, Counted(0, 9, 180));
    // Half a second into the flight the charge must still hang at its start.
    RunSeconds(0.5f);
    EXPECT_LT(Distance(down->Position(), {}), 0.01f);
}

// The dart out and back takes a few frames, the longest of them farther than the charge and the
// ship's hit-box are wide together, so only the way it flew can show what it passed over.
TEST_F(Bullets, AChargesDartHitsWhatItFliesOverBetweenTwoFrames) {
    // As the chapter 8 fork fires it: the steeper the dart, the faster it flies.
    constexpr float prongHeading = 200;
    // Its places until it is back where it hung, before it streaks on along the same line.
    const auto dart = [&] {
        // Fired alike in both calls, so the second dart takes the places that the first one
        // recorded.
        const auto bullet = FireBullet(charge, {}, Counted(0, 9, prongHeading));
        std::vector<Vec2> places{bullet->Position()};
        const auto isHome = [&] { return Distance(places.back(), places[0]) < 0.05f; };
        // The dart starts at home, so coming home counts only once it has been more than 1 unit
        // away. The cap of 240 places ends the loop if it never returns.
        for (bool away = false; places.size() < 240 && !(away && isHome());) {
            RunFrames();
            places.push_back(bullet->Position());
            away = away || Distance(places.back(), places[0]) > 1;
        }
        bullet->DestroyNow();
        return places;
    };
    const std::vector<Vec2> places = dart();
    ASSERT_LT(places.size(), 240u);
    ASSERT_TRUE(hits.empty());
    // The index of the place where the longest step ends. It starts at 1 so that the place before
    // it exists.
    size_t longest = 1;
    for (size_t i = 2; i < places.size(); ++i) {
        if (Distance(places[i - 1], places[i]) > Distance(places[longest - 1], places[longest])) {
            longest = i;
        }
    }
    // The middle of the longest step is the spot farthest from both of its ends, so a ship there
    // is passed over between two frames.
    const Vec2 between = (places[longest - 1] + places[longest]) / 2;
    constexpr float shipHitBox = 0.28f;
    // The ship's radius plus 0.2 for the charge, 0.48 together. If any recorded place were nearer
    // than that, an ordinary overlap would explain the hit and the test would prove nothing.
    const float reach = shipHitBox + 0.2f;
    ASSERT_TRUE(std::ranges::none_of(places, [&](Vec2 at) {
        return Distance(at, between) < reach;
    })) << "no frame of the dart touches the ship";

    const auto ship = Target(between, shipHitBox);
    // The same flight again, now with the ship in its way. The first flight had to leave the hit
    // list empty for the comparison below to hold.
    dart();
    EXPECT_EQ(hits, std::vector{ship});
}

TEST_F(Bullets, AnEelLiesAlongTheWayItSwims) {
    // Fired as the deep's carrier fires it, with a heading that only sets the width of its sway.
    const auto bullet = FireBullet(eel, {}, Counted(-4.2f, 1.25f, 60));
    float leastAlong = 1;  // the cosine of the widest angle between its picture and its way
    // Measures each frame's step against the picture's up direction after the step, and keeps the
    // worst value of 200 frames.
    for (int frame = 0; frame < 200; ++frame) {
        const Vec2 from = bullet->Position();
        RunFrames();
        leastAlong =
            std::min(leastAlong, Dot(bullet->Up(), (bullet->Position() - from).Normalized()));
    }
    // The picture may be off by less than one degree, in any of the frames.
    EXPECT_GT(leastAlong, std::cos(1 * degToRad));
    // Takes the absolute value because 180 and -180 are the same heading.
    EXPECT_NEAR(std::abs(bullet->Angle()), 180, 0.01f) << "and points down once it stops swaying";
}

// The target lies right on the bullet, and 2 seconds are four times its lifetime, so moving,
// hitting and ageing would each show.
TEST_F(Bullets, AParkedBulletNeitherMovesHitsNorEnds) {
    Target({});
    for (const char* component : {"Bullet_Linearly: {}", "Bullet_Player7: {}"}) {
        SCOPED_TRACE(component);
        const auto bullet = FireBullet(Make(component), Counted(10, 0.5f));
        bullet->Get<Bullet_Object>()->SetStaticBullet();
        // Only the curved class can be sent. Once parked, it has to ignore that as well.
        if (const auto curved = bullet->Get<Bullet_Player7>()) curved->SetBulletPlayer({3, 0});
        RunSeconds(2);
        EXPECT_EQ(bullet->Position(), Vec2{});
        EXPECT_TRUE(bullet->IsActive());
        EXPECT_TRUE(hits.empty());
        EXPECT_EQ(ends, 0);
        bullet->DestroyNow();
    }
}

// Until SetBulletPlayer gives it a point, an armed shot of this class stays where it is.
TEST_F(Bullets, TheCurvedShotStandsUntilSentThenRisesOverItsPointAndFliesOn) {
    const auto bullet = FireBullet(Make("Bullet_Player7: {}"), Counted(8));
    RunSeconds(0.5f);
    EXPECT_EQ(bullet->Position(), Vec2{});

    // Stands 8 units above the point, so it is met only if the shot goes on upwards after its
    // curve.
    const auto target = Target({3, 8});
    bullet->Get<Bullet_Player7>()->SetBulletPlayer({3, 0});
    RunSeconds(0.3f);
    EXPECT_GT(bullet->Position().x, 0.5f);
    EXPECT_LT(bullet->Position().y, 3);
    EXPECT_TRUE(EndsInPool(bullet));
    EXPECT_EQ(hits, std::vector{target});
    EXPECT_EQ(ends, 0);
}

// With speed 0 the curve would never be finished by flying. The bullet is put at its end instead,
// 4 units above the given point (3, 0), and stays there until its lifetime of 1 second is over.
TEST_F(Bullets, ACurvedShotThatStandsStillEndsItsCurveAtOnceAndItsLifeInTime) {
    const auto bullet = FireBullet(Make("Bullet_Player7: {}"), Counted(0, 1));
    bullet->Get<Bullet_Player7>()->SetBulletPlayer({3, 0});
    RunFrames(2);
    EXPECT_NEAR_POINT(bullet->Position(), {3, 4});
    EXPECT_TRUE(EndsInPool(bullet));
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR_POINT(bullet->Position(), {3, 4});
}

// A point without children fires itself, and one with children fires from each of them: One gives
// one bullet and the three copies under Three give three, 4 in a volley.
TEST_F(Bullets, AMotherFiresBackwardFromEveryBarrelAndHurts) {
    const auto health = Target({0, -2})->Get<BaseHealth>();
    const auto mother = Build(
        "BulletMother: {allPoints: [One, Three]}\n"
        "children: {One: {}, Three: {children: {Barrel: {copies: 3}}}}");
    mother->Get<BulletMother>()->StartAutoSpawnChild(orb, Layer::Named("Enemy"), 10, 0.5f);
    // Long enough for the first volley and too short for a second, so the count below is that of a
    // single one.
    RunSeconds(0.55f);
    EXPECT_EQ(Flying(), 4u);
    RunSeconds(0.3f);
    EXPECT_LT(health->Share(), 1);
}

// The body is built with the second form on show and the first one hidden, the reverse of what it
// should wake with. A quarter of the bobbing takes pi / 2 seconds and lifts it by 1, from y = 2 to
// 3.
TEST_F(Bullets, BodiesBobAndStartEachFlightInTheirFirstForm) {
    const auto body = Build(
        "at: [0, 2]\nBreathe: {}\nBullet_Transforms: {mainObjects: [Bud, Bloom]}\n"
        "children: {Bud: {active: false}, Bloom: {}}");
    RunSeconds(pi / 2);
    EXPECT_NEAR_POINT(body->Position(), {0, 3});
    EXPECT_TRUE(body->Find("Bud")->IsActive());
    EXPECT_FALSE(body->Find("Bloom")->IsActive());
}

// A taller window shows more below the field, and a ricochet that turned where the field ends
// would turn off nothing.
TEST_F(Bullets, ARicochetTurnsAtTheFloorTheWindowShows) {
    for (const int height : {960, 1170}) {
        SCOPED_TRACE(height);
        Screen::Configure(540, height);
        const auto bullet = FireBullet(ricochet, {}, Counted(8, 20, 180));
        float lowest = 0;
        // The lowest place is noted inside the condition, so it sees every check until the bullet
        // is back above its start.
        ASSERT_TRUE(RunUntil([&] {
            lowest = std::min(lowest, bullet->Position().y);
            return bullet->Position().y > 0;
        }));
        // One frame at speed 8 covers 8 / 60 = 0.13 units, and the tolerance leaves room for that
        // one step.
        EXPECT_NEAR(lowest, GameScreen::Bot(), 0.15f);
        bullet->DestroyNow();
    }
}

}  // namespace
