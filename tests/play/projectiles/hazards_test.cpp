/*
 * Runs lasers, beams, lightning, shockwaves, zones and other hazards against dummy targets that
 * record each damage they take, and checks how often, how hard and where they strike. Later tests
 * cover motion helpers and the components that size boxes or draw lines between nodes. A test
 * usually builds or shows a node, arms it, lets game time run and then reads the recorded hits or
 * the pose. Many checks count hits over an exact number of frames, so the order of arming, pausing
 * and running matters.
 */
#include <regex>

#include "app/pool/pooling_manager.h"
#include "data/balance/run/data_balance_enemies.h"
#include "engine/animation/animator.h"
#include "engine/render/effects/bolt.h"
#include "engine/render/effects/stroke.h"
#include "engine/render/renderer.h"
#include "engine/ui/box.h"
#include "play/projectiles/bullet.h"
#include "play/projectiles/energy_shockwave.h"
#include "play/projectiles/hazards/red_zone.h"
#include "play/projectiles/helpers/rotate.h"
#include "play/projectiles/lasers/beam.h"
#include "play/projectiles/lasers/physics_laser.h"
#include "play/projectiles/lightning/lightning.h"
#include "play/projectiles/lightning/lightning_ball.h"
#include "play/projectiles/talents/talent_invisible.h"
#include "services/device_tier.h"
#include "support/dummy_target.h"

namespace {

using Hits = std::vector<float>;

// Adds to the base fixture a pool for the hazards shown by id, and a list of what beams touch.
class Hazards : public TargetTest {
protected:
    static Ref<DummyTarget> Ship(Vec2 position) { return Target(position, "Player"); }

    // Frames still run here, but with a time scale of 0. A hazard that counts frames instead of
    // game time gives itself away by extra hits.
    static void Pause(int frames) {
        Time::SetScale(0);
        RunFrames(frames);
        Time::SetScale(1);
    }

    /// It points up from (0, -5) unless turned.
    Ref<Beam> MakeBeam(const std::string& fields, float angle = 90) {
        // The fields are a YAML map in braces, "{}" for the defaults. A beam's angle is measured
        // from the right, so 90 points up, unlike that of a bullet, where 0 does.
        const Ref<Node> node = Build("extends: Effects/Beam\nat: [0, -5]\nBeam: " + fields);
        node->SetAngle(angle);
        // Adds one entry for every report, so a node that stays in the beam appears many times.
        node->Get<Beam>()->impactCallback = [this](const Ref<Node>& hit) {
            touched.push_back(hit);
        };
        return node->Get<Beam>();
    }

    Ref<Node> pool = Build("PoolingManager: {}");
    std::vector<Ref<Node>> touched;
};

// The near enemy has the last id below bossId and the other has bossId itself, so the two stand on
// either side of the line between enemies and bosses.
TEST_F(Hazards, AShockwaveGrowsOverWhatIsNearAndPoolsItself) {
    const auto near = Target({1, 0}, "Enemy", bossId - 1, 1000);
    const auto boss = Target({4, 0}, "Enemy", bossId, 1000);
    const auto far = Target({0, 6});
    const auto bullet = HangingBullet({-4, 0});
    const auto wave = Energy_Shockwave::Burst(91004, {},
                                              {.layers = LayerMask::Of({"Enemy", "Bullet"}),
                                               .stunDuration = 3,
                                               .share = {5, 0.5f, 20, 0.01f}});
    // By now the wave has grown, struck and gone back to the pool.
    RunSeconds(0.6f);

    EXPECT_GT(near->hits.size(), boss->hits.size());
    // Consistent with the larger of a flat damage and a share of the health of 1000: for the enemy
    // 5 against 0.5 * 1000 = 500, for the boss 20 against 0.01 * 1000 = 10.
    EXPECT_EQ(near->hits.at(0), 500);
    EXPECT_EQ(boss->hits.at(0), 20);
    EXPECT_EQ(boss->stun, 3);
    EXPECT_TRUE(far->hits.empty());
    EXPECT_FALSE(bullet->IsShown() || wave->IsShown());
}

// The first attack of each laser runs without a damage and must hurt nobody. The second runs with
// one, and its warning has to pass before the first hit.
TEST_F(Hazards, LasersWarnFirstThenHitTenTimesASecondOnceTheyHaveADamage) {
    // The expected hits follow from the rate: 12 hits are 1.2 seconds of beam at ten a second, and
    // 20 are 2 seconds.
    const struct {
        const char* path;
        float warning;
        int hits;
    } lasers[] = {{"Hazards/Laser", 0.8f, 12}, {"Hazards/LineLaser", 1, 20}};
    for (const auto& [path, warning, hits] : lasers) {
        SCOPED_TRACE(path);
        const auto inLane = Ship({0, -5});
        const auto behind = Ship({0, 5});
        const Ref<Node> laser = Spawn(path);
        // Turns the laser over so that it points down, towards the ship at y = -5 and away from
        // the one at y = 5.
        laser->SetLocalScale({1, -1});
        laser->Get<Animator>()->SetTrigger("Attack");
        RunSeconds(4);
        EXPECT_TRUE(inLane->hits.empty());

        laser->Get<Physics_Laser>()->SetDamage(10);
        laser->Get<Animator>()->SetTrigger("Attack");
        RunSeconds(warning);
        EXPECT_TRUE(inLane->hits.empty());
        RunSeconds(4);
        EXPECT_NEAR(inLane->hits.size(), hits, 1);
        // A damage of 10 set on the laser reaches the ship as hits of 60, so the two numbers must
        // not be taken for the same unit.
        EXPECT_EQ(inLane->hits.at(0), 60);
        EXPECT_TRUE(behind->hits.empty());
    }
}

// The ship stands in the beam from the start and is hit on entry and again after half a second.
TEST_F(Hazards, AChargeLaserHitsOnEntryAndEveryHalfSecond) {
    const auto ship = Ship({0, 5});
    const auto laser = Build("PhysicsLaserNew: {layerMask: [Player]}");
    RunFrames(2);
    laser->Get<PhysicsLaserNew>()->SetDamage(50);
    RunSeconds(0.7f);
    // Sixty frozen frames would be a full second and bring further hits if the interval ignored
    // the time scale.
    Pause(60);
    RunFrames(2);
    EXPECT_EQ(ship->hits, Hits(2, 50));

    // Out for one frame and in again. The new entry hits at once, although the next half second is
    // not over yet.
    ship->node->SetPosition({3, 5});
    RunFrames();
    ship->node->SetPosition({0, 5});
    RunFrames();
    EXPECT_EQ(ship->hits.size(), 3u);
}

// The shield lies before the first target and the other enemy behind it, and neither may be
// reported.
TEST_F(Hazards, ASingleBeamPassesShieldsAndEndsAtItsFirstTarget) {
    Target({0, -3})->node->tag = "Shield";
    const auto first = Target({0, 0});
    Target({0, 3});
    const auto beam = MakeBeam("{}");
    RunSeconds(1);
    EXPECT_EQ(touched, std::vector(49, first->node));
    // The path stops at the near edge of the target, 0.3 below its centre.
    EXPECT_NEAR_POINT(beam->Path().back(), {0, -0.3f});
}

// Checks the corners of the path and also that a target on a given stretch is touched, which for
// 45 degrees is the stretch after the bounce.
TEST_F(Hazards, AReflectingBeamBouncesOffTheWallsAndRunsOffTheEdge) {
    // At 45 degrees the beam leaves (0, -5), meets the wall at (5.4, 0.4) and runs back up to the
    // left, through (1.8, 4), to its end. That makes three points. The level beam bounces between
    // the walls at 5.4 and -5.4 and ends on the right one as its fourth point.
    const struct {
        float angle;
        Vec2 onTheWay;
        size_t points;
        Vec2 end;
    } cases[] = {
        {45, {1.8f, 4}, 3, {-5.214f, 11.014f}},
        {0, {-2, -5}, 4, {5.4f, -5}},
        {90, {0, 4}, 2, {0, 11.6f}},
        {270, {0, -8}, 2, {0, -11.6f}},
    };
    for (const auto& [angle, onTheWay, points, end] : cases) {
        SCOPED_TRACE(angle);
        const auto target = Target(onTheWay);
        const auto beam = MakeBeam("{beamType: Reflex}", angle);
        RunFrames(3);
        EXPECT_EQ(beam->Path().size(), points);
        EXPECT_NEAR_POINT(beam->Path().back(), {end});
        // Counts this row's target alone, because the list keeps the reports of the rows before.
        EXPECT_GT(std::ranges::count(touched, target->node), 0);
        beam->node->DestroyNow();
    }
}

// Two points with three arcs each share four targets. The reach is measured from the centre of the
// ball, also for the point that sits 6 units away from it.
TEST_F(Hazards, ALightningBallHoldsThreeTargetsAPointWhileTheyStayNearItsCentre) {
    std::vector<Ref<DummyTarget>> targets;
    for (const float x : {1.f, 2.f, 3.f, 4.f}) targets.push_back(Target({x, 0}));
    const auto ball = Build(R"(
Lightning_Ball:
  targetLayer: [Enemy]
  allBallLightning: [{point: ., allLightnings: [A, B, C]}, {point: Far, allLightnings: [D, E, F]}]
children:
  A: {extends: Effects/LightningArc}
  B: {extends: Effects/LightningArc}
  C: {extends: Effects/LightningArc}
  Far:
    at: [6, 0]
    children:
      D: {extends: Effects/LightningArc}
      E: {extends: Effects/LightningArc}
      F: {extends: Effects/LightningArc})");
    const auto lit = [&](const char* arc) {
        return ball->Find(arc)->Get<Lightning>()->IsActived();
    };
    // Sets a damage of 7 and a reach of 5, which the sums further down rely on.
    ball->Get<Lightning_Ball>()->Setup(7, 5);
    RunFrames(1);
    EXPECT_TRUE(lit("C"));
    EXPECT_FALSE(lit("Far/D")) << "a point that fills up ends the search of that frame";
    RunFrames(1);
    EXPECT_TRUE(lit("Far/F"));

    // Drops the hits of the first frames, so that exactly one second is added up below.
    for (const auto& target : targets) target->Forget();
    RunSeconds(1);
    // Ten frozen frames that must add no hits to the total.
    Pause(10);
    float hits = 0;
    for (const auto& target : targets) {
        for (const float hit : target->hits) hits += hit;
    }
    // Thirty strikes a second by six arcs of 7 make 1260. The tolerance of 42 is one strike of all
    // six.
    EXPECT_NEAR(hits, 30 * 6 * 7, 6 * 7) << "every second frame, six arcs";

    // Only the nearest is within reach of the centre now, however near the far point lies.
    ball->SetPosition({-3.5f, 0});
    // The centre is now 4.5 from the first target and 5.5 from the second, so one target is within
    // the reach of 5 and each point keeps a single arc.
    RunFrames();
    EXPECT_TRUE(lit("A"));
    EXPECT_FALSE(lit("B"));
    EXPECT_TRUE(lit("Far/D"));
    EXPECT_FALSE(lit("Far/E"));
}

// The ends are given as places in the world, so moving the node afterwards must not carry them
// along.
TEST_F(Hazards, ABoltKeepsItsEndsInPlaceAndIsPlainerOnAWeakDevice) {
    Build("Camera: {background: black}");
    const auto bolt = Spawn("Effects/LightningBolt")->Get<LightningBolt>();
    bolt->SetLightning({0, 0}, {2, 5});
    bolt->node->Move({3, 0});
    DeviceTier::ForceTier(true);
    // The weak tier is forced before these frames, so they build the bolt with its smaller number
    // of generations.
    RunFrames(2);
    EXPECT_NEAR_POINT(bolt->rayImpact->Position(), {2, 5});
    EXPECT_EQ(bolt->lightningBolt->generations, 5);

    // Draws the scene anew at each call and counts the pixels with enough blue in them. On the
    // black background the bolt stands out.
    const auto lit = [] {
        return std::ranges::count_if(Renderer::Capture().pixels,
                                     [](Pixel pixel) { return pixel.b > 60; });
    };
    const auto struck = lit();
    bolt->lightningBolt->SetEnabled(false);
    // The second count is taken with the bolt itself switched off, so the difference is what it
    // alone draws, without the glow at its ends.
    EXPECT_GT(struck, lit() + 500) << "it strikes between its ends";
}

// The ship moves before the 2 seconds in which the zone follows it. From Shoot on the place is
// fixed, and a ship that leaves afterwards is not hit.
TEST_F(Hazards, ARedZoneStrikesWhereItStopped) {
    const Ref<Node> emitter = Node::Create("Emitter");
    for (const bool dodges : {false, true}) {
        const auto ship = Ship({0, -5});
        const auto zone = PoolingManager::Show(81071, {})->Get<RedZone>();
        zone->SetTarget(emitter, ship->node, 77);
        ship->node->SetPosition({3, -5});
        RunSeconds(2);
        zone->Shoot();
        // Comes after the shot and must not take it back: the ship that stays is still hit once.
        zone->Cancel();
        if (dodges) ship->node->SetPosition({0, -5});
        RunSeconds(0.4f);
        EXPECT_EQ(ship->hits, Hits(dodges ? 0 : 1, 77));
        EXPECT_FALSE(zone->node->IsShown());
    }
}

TEST_F(Hazards, AnAbandonedRedZoneLeavesWithoutABlast) {
    // Three ways to lose the reason for a strike before Shoot is called. An emitter that went back
    // to its pool is played by one that is merely inactive.
    enum Cause { Cancelled, EmitterPooled, TargetDestroyed };
    for (const Cause cause : {Cancelled, EmitterPooled, TargetDestroyed}) {
        const Ref<Node> emitter = Node::Create("Emitter");
        const auto ship = Ship({0, -5});
        const auto zone = PoolingManager::Show(81071, {})->Get<RedZone>();
        zone->SetTarget(emitter, ship->node, 77);
        if (cause == Cancelled) zone->Cancel();
        if (cause == EmitterPooled) emitter->SetActive(false);
        if (cause == TargetDestroyed) ship->node->DestroyNow();
        RunSeconds(0.4f);
        EXPECT_FALSE(zone->node->IsShown()) << cause;
        // Neither a hit nor the effect with the id 90000 may appear, so the zone leaves without
        // any trace.
        EXPECT_TRUE(ship->hits.empty() && Shown(90000).empty()) << cause;
    }
}

// The gap of each ring lies in its up direction. One ship stands in it and the other opposite,
// both 4 units from the centre.
TEST_F(Hazards, ARingHurtsOnlyWhereItIsDrawn) {
    for (const int id : {81073, 81074, 81075}) {
        SCOPED_TRACE(id);
        const Ref<Node> ring = PoolingManager::Show(id, {});
        // A turning ring would carry its arc over the ship in the gap.
        ring->Get<Rotate>()->SetSpeed(0);
        const auto inGap = Ship(ring->Up() * 4);
        const auto onArc = Ship(ring->Up() * -4);
        ASSERT_TRUE(RunUntil([&] { return !ring->IsShown(); }));
        EXPECT_TRUE(inGap->hits.empty());
        EXPECT_NEAR(onArc->hits.size(), 9, 2);
        // One of the three rings deals a plain 40, while the others pass that number through the
        // balance table for enemy damage.
        EXPECT_EQ(onArc->hits.at(0), id == 81075 ? 40 : DataBalanceEnemyDamage::GetEnemyDamage(40));
    }
}

// GetObject hands the sword out inactive, which lets the test arm it before or after it wakes.
// Both orders have to give the same wait.
TEST_F(Hazards, ASwordWaitsForItsClipWhicheverWayItWasArmed) {
    const Shot shot{.targetLayer = Layer::Named("Player"), .speed = 4, .lifetime = 5, .angle = 90};
    for (const bool isArmedFirst : {false, true}) {
        const Ref<Node> sword = PoolingManager::GetObject(81076, {});
        if (isArmedFirst) sword->Get<IBullet>()->SetBullet(shot);
        sword->SetActive(true);
        if (!isArmedFirst) sword->Get<IBullet>()->SetBullet(shot);
        RunSeconds(1.3f);
        EXPECT_EQ(sword->Position(), Vec2{});
        RunSeconds(0.5f);
        // It covers more than 2.5 units within the half second, faster than the speed of 4 in its
        // shot alone would allow.
        EXPECT_LT(sword->Position().x, -2.5f);
        EXPECT_TRUE(RunUntil([&] { return !sword->IsShown(); }));
    }
}

// The mine is pooled halfway through its countdown and shown again. The warning must vanish with
// it, and the old countdown must not set off the new mine.
TEST_F(Hazards, AMinePooledInItsCountdownTakesItsWarningAlong) {
    const Ref<Node> mine = PoolingManager::Show(81072, {0, -8});
    RunSeconds(0.5f);
    ASSERT_EQ(Shown(92001).size(), 1u);
    PoolingManager::PoolObject(mine);

    // The pool hands back the same node, which is what makes leftovers of the first showing
    // possible.
    EXPECT_EQ(PoolingManager::Show(81072, {0, 5}), mine);
    EXPECT_TRUE(Shown(92001).empty());
    RunSeconds(1);
    EXPECT_TRUE(mine->IsShown());
}

// The hits of the first second are dropped. Thirty frozen frames must then add nothing and ten
// running ones exactly ten hits.
TEST_F(Hazards, ThePickupLasersHitEveryFrameButNotInAPause) {
    const auto target = Target({0, 5}, "Enemy", enemyId, 100'000);
    const Ref<Node> lasers = PoolingManager::Show(94005, {});
    RunSeconds(1);
    target->hits.clear();
    Pause(30);
    RunFrames(10);
    EXPECT_EQ(target->hits, Hits(10, 5000));
    EXPECT_TRUE(RunUntil([&] { return !lasers->IsShown(); }));
}

TEST_F(Hazards, TheMegaBombHitsOnceAndEnds) {
    const auto target = Target({0, 8});
    const auto bullet = HangingBullet({4, 4});
    const Ref<Node> bomb = PoolingManager::Show(94006, {});
    // Checked before any frame has run, so the bullets are cleared in the very call that shows the
    // bomb.
    EXPECT_FALSE(bullet->IsShown());
    EXPECT_TRUE(RunUntil([&] { return !bomb->IsShown(); }));
    // A list of exactly one hit, read after the bomb has gone, so its whole stay on screen is
    // covered.
    EXPECT_EQ(target->hits, Hits{10000});
}

// Ship and zone are placed near opposite corners of the field, about 20 units apart, so holding
// the ship means holding everything between them.
TEST_F(Hazards, TheWideCloakHoldsAllTheFieldForItsTime) {
    const auto ship = Ship({5, -9});
    const auto zone = PoolingManager::GetObject(94007, {-5, 9})->Get<Talent_Invisible>();
    // The zone is told whom to watch while it is still inactive, before its time starts.
    zone->Watch({ship->node});
    zone->node->SetActive(true);
    RunSeconds(4.4f);
    EXPECT_TRUE(zone->Holds(ship->node) && zone->node->IsShown());
    RunSeconds(0.3f);
    EXPECT_FALSE(zone->node->IsShown());
}

// All helpers are built first and then share the same second. Rotate waits 0.5 seconds and turns
// 0.5 * 100 = 50 degrees. Rotate1 shows its angle as a narrower picture, cos 60 = 0.5.
TEST_F(Hazards, MotionHelpersReachTheirPoseInASecond) {
    const struct {
        const char* component;
        float angle;
        float width = 1;
    } helpers[] = {
        {"Rotate: {speedRotate: 100, delay: 0.5}", 50},
        {"Rotate1: 60", 0, 0.5f},
        {"Rotate2: {speedRotate: 75}", 30},
        {"PingPongRotate: {arcRange: 90, startAngle: 10}", 47.9f},
        {"ScaleOverSpeed: {}", 0, 0.975f},
        {"ObjectScaleOverLifetime: {delta: 1, fixedX: 3}", 0, 3},
    };
    std::vector<Ref<Node>> nodes;
    for (const auto& helper : helpers) nodes.push_back(Build(helper.component));
    RunSeconds(1);
    for (size_t index = 0; index < nodes.size(); ++index) {
        SCOPED_TRACE(helpers[index].component);
        EXPECT_NEAR(nodes[index]->Angle(), helpers[index].angle, 3.1f);
        EXPECT_NEAR(nodes[index]->LocalScale().x, helpers[index].width, 0.01f);
    }
}

// From 350 to 90 the short way is 100 degrees through 0. At 200 degrees a second that takes half a
// second, so after 0.4 seconds it is close to its goal but has not called back.
TEST_F(Hazards, ASpinComesToRestTheShorterWayAndSpinsNoMoreUntilShownAgain) {
    const auto spin = Build("{Rotate: 500, angle: 350}");
    const auto flip = Build("Rotate1: 0");
    int calls = 0;
    spin->Get<Rotate>()->SetToAngle(90, [&] { ++calls; });
    flip->Get<Rotate>()->SetToAngle(180, [&] { ++calls; });
    RunSeconds(0.4f);
    EXPECT_NEAR(spin->Angle(), 75, 5) << "through 0, at 200 degrees a second";
    EXPECT_EQ(calls, 0);
    RunSeconds(0.6f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(spin->Angle(), 90);
    // A flip of 180 degrees shows as a mirrored width, cos 180 = -1.
    EXPECT_FLOAT_EQ(flip->LocalScale().x, -1);

    RunSeconds(0.5f);
    EXPECT_EQ(spin->Angle(), 90);
    spin->SetActive(false);
    spin->SetActive(true);
    RunSeconds(0.1f);
    // Shown again, it spins at its own speed from where it rested: 90 + 0.1 * 500 = 140.
    EXPECT_NEAR(spin->Angle(), 140, 2);
}

TEST_F(Hazards, TheMotionTestAidsWalkTheirWaysAndLogWhatTheyMeasure) {
    // Lets the info messages of the components through. The filter is set back to warnings once
    // they have been read.
    Log::SetFilter(LogLevel::Info);
    const auto lerp = Build("LerpExample: {}");
    const auto walker = Build("{at: [3, 0], ObjectController: }");
    Build("{TestAngle: , Spin: 30}");
    RunFrames();
    // Beyond x = 1 it swings to the other side, and then keeps to this one.
    EXPECT_NEAR(walker->Position().x, -PingPong(Time::Now(), 1), 1e-5f);
    RunSeconds(2.1f);
    // The expected values have to stand on a line of their own in the log, as both patterns begin
    // and end with a line break.
    const std::string logged = TakeLog();
    EXPECT_TRUE(std::regex_search(logged, std::regex("\n2\n"))) << "the speed reached";
    EXPECT_TRUE(std::regex_search(logged, std::regex(R"(\n(29|30)(\.\d+)?\n)")))
        << "the turn after a second";

    const float start = lerp->Position().y;
    RunSeconds(1);
    TakeLog();
    Log::SetFilter(LogLevel::Warning);
    EXPECT_NEAR(lerp->Position().y - start, 2, 0.05f);
    const float now = Time::Now();
    // Both coordinates follow the game clock, x back and forth over 1 and y over 2, so the place
    // can be computed from the time alone.
    EXPECT_NEAR_POINT(walker->Position(), (Vec2{PingPong(now, 1), PingPong(now, 2)}));
}

TEST_F(Hazards, BoxesTakeTheSizeOrThePlaceOfAnother) {
    const auto canvas = Build(R"(
Canvas:
children:
  Model: {at: [100, -50], Box: {size: [300, 120]}}
  Both: {Box: {size: 50}, RectCopy: {target: Model, copyX: true}}
  Height: {Box: {size: 50}, RectCopy: {target: Model}}
  Width: {Box: {size: 50}, RectExpandWidth: {target: Model}}
  Follower: {Box: {size: 10}, RectFollower: {root: ., target: Model}})");
    const auto size = [&](const char* path) { return Box::Of(*canvas->Find(path)).Size(); };
    // The second size differs from the one the model was built with, which shows that the copies
    // follow later changes and do not just read it once.
    for (const Vec2 model : {Vec2{300, 120}, Vec2{200, 80}}) {
        Box::Of(*canvas->Find("Model")).SetSize(model);
        RunFrames();
        // RectCopy takes the height in any case and the width only with copyX. RectExpandWidth
        // takes the width alone and keeps its own height of 50.
        EXPECT_NEAR_POINT(size("Both"), {model.x, model.y});
        EXPECT_NEAR_POINT(size("Height"), (Vec2{50, model.y}));
        EXPECT_NEAR_POINT(size("Width"), (Vec2{model.x, 50}));
        EXPECT_EQ(canvas->Find("Follower")->Position(), canvas->Find("Model")->Position());
    }
}

// Each rope starts with a made-up point at (9, 9) in its line, so it is plain whether the points
// were replaced.
TEST_F(Hazards, ARopeRunsSmoothlyThroughItsNodesAndClosesALoop) {
    const auto scene = Build(R"(
children:
  A: {}
  B: {at: [2, 1]}
  C: {at: [4, 0]}
  D: {at: [2, -2]}
  E: {}
  Pair: {Line: {points: [[9, 9]]}, Rope: {nodes: [A, B]}}
  Loop: {Line: {points: [[9, 9]]}, Rope: {nodes: [A, B, C, D, E]}}
  Lone: {Line: {points: [[9, 9]]}, Rope: {nodes: [A]}})");
    RunFrames();
    const auto points = [&](const char* rope) { return scene->Find(rope)->Get<Line>()->points; };
    // A rope has 100 steps for each node and one point more: 201 for two nodes, 501 for five. A
    // single node gives no rope, and the line keeps its old point.
    EXPECT_EQ(points("Pair").size(), 201u);
    EXPECT_EQ(points("Lone"), (std::vector<Vec2>{{9, 9}}));

    const auto loop = points("Loop");
    ASSERT_EQ(loop.size(), 501u);
    // The 500 steps of the loop are shared by its 4 stretches, 125 each, so B is at 125 and C at
    // 250.
    EXPECT_NEAR_POINT(loop[125], {2, 1});
    EXPECT_NEAR_POINT(loop[250], {4, 0});
    EXPECT_NEAR_POINT(loop.back(), {0, 0});
    // The first and last nodes lie on the same place. The rope leaves it in nearly the direction
    // in which it arrives, with less than about 8 degrees between them.
    const Vec2 leaving = (loop[1] - loop[0]).Normalized();
    const Vec2 arriving = (loop[500] - loop[499]).Normalized();
    EXPECT_GT(Dot(leaving, arriving), 0.99f) << "it closes without a corner";
}

TEST_F(Hazards, LinesFollowWhatTheyAreTiedTo) {
    const auto scene = Build(R"(
children:
  A: {at: [1, 0]}
  C: {at: [5, 1]}
  Link: {Line: , Line_Connect: {lineRenderer: ., pointA: A, pointB: C}})");
    RunSeconds(0.5f);
    // The line was built without points, so both come from the nodes it connects.
    EXPECT_EQ(scene->Find("Link")->Get<Line>()->points, (std::vector<Vec2>{{1, 0}, {5, 1}}));
}

TEST_F(Hazards, TheRescuePicturesTowLineSagsBetweenFighterAndPodAndFlows) {
    const auto scene = Build("extends: UI/Challenges/Rescue Scene");
    const auto tether = scene->Find("Tether")->Get<Line>();
    const Ref<Node> sag = scene->Find("Sag");
    std::vector<Vec2> sags;
    for (const float seconds : {0.f, 0.55f}) {
        // The extra 0.01 keeps the first round from running no time at all.
        RunSeconds(seconds + 0.01f);
        // Three nodes give 3 * 100 + 1 points, and the middle one, 150, lies on the node Sag.
        ASSERT_EQ(tether->points.size(), 301u);
        EXPECT_LT(Distance(tether->points.front(), scene->Find("Hitch")->Position()), 1e-3f);
        EXPECT_LT(Distance(tether->points[150], sag->Position()), 1e-3f);
        EXPECT_LT(Distance(tether->points.back(), scene->Find("Pod")->Position()), 1e-3f);
        sags.push_back(tether->points[150]);
    }
    // The sag has moved between the two rounds, and the shifted texture below makes the line seem
    // to flow.
    EXPECT_GT(Distance(sags[0], sags[1]), 0.05f);
    EXPECT_NE(tether->material.uvOffset.x, 0);
}

}  // namespace
