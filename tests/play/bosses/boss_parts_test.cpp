/*
 * Checks the moving and hurting parts of bosses, first alone in small scenes built in place and
 * then on whole bosses from their templates. The small scenes give exact places, angles and hits
 * to compare with. On whole bosses the tests sample poses frame by frame, or at the moment a shot
 * appears, and allow small tolerances. The tests on whole bosses need the pool that their fixture
 * builds.
 */
#include <set>

#include "play/bosses/frame/boss_aim.h"
#include "support/boss_test.h"

namespace {

using BossParts = TargetTest;

class BossPartsInPlace : public BossTest {
protected:
    const Ref<Node> pool = Build("PoolingManager:");
};

TEST_F(BossParts, AStingHurtsInEveryStepAndOnceMoreOnLeaving) {
    const auto ship = Target({0, 0}, "Player");
    Build(R"({extends: Parts/Boss/Sting, with: {damage: 7},
              BossPhysics: {isHasTriggerExit: true, damageTriggerExit: 40}})");
    RunSeconds(0.2f);
    // More than five hits in 0.2 seconds can't come from a single hit on entering.
    EXPECT_GT(std::ranges::count(ship->hits, 7.f), 5);

    ship->Forget();
    ship->node->SetPosition({4, 0});
    RunSeconds(0.2f);
    // The record was emptied while the ship was still inside, so exactly one hit of 40 and no
    // further 7 shows that leaving hurts once and ends the rest.
    EXPECT_EQ(ship->hits, std::vector{40.f});
}

TEST_F(BossParts, APartTurnsItsNoseToTheShipsPlaceWhenItsClipSaysSo) {
    const auto gun = Build(R"({at: [6, 0], CheckPlayerNow: {parentRotate: .},
                               Animator: {clips: {Aim: {events: {0.2: RotateNow}}}}})");
    RunSeconds(0.1f);
    // The event lies at 0.2 seconds, so halfway there the part must not have turned yet.
    EXPECT_EQ(gun->Angle(), 0);
    RunSeconds(0.2f);
    // The nose points opposite to the heading, hence the 180. From [6, 0] this diagonal leads to
    // [0, -6], the place aimed at here.
    EXPECT_LT(Distance(HeadingVector(gun->Angle() + 180), Vec2{-0.707f, -0.707f}), 0.01f);
}

TEST_F(BossParts, ACopyTakesThePoseOfThePartsThatBothHave) {
    const auto pair = Build(R"(
children:
  Body:
    children:
      Arm: {at: [1, 2], angle: 30, children: {Hand: {active: false, scale: 2}}}
      Tail: {}
  Shadow: {CopyAllPositions: {root: /Body}, children: {Arm: {children: {Hand: {}}}}})");
    RunFrames(2);
    // The second child is the shadow. It has no `Tail`, so the copy also has to pass over a part
    // that it lacks.
    const Ref<Node> arm = pair->Child(1)->Child(0);
    EXPECT_EQ(arm->LocalPosition(), (Vec2{1, 2}));
    EXPECT_FLOAT_EQ(arm->LocalAngle(), 30);
    EXPECT_FALSE(arm->Child(0)->IsActive());
    EXPECT_EQ(arm->Child(0)->LocalScale().x, 2);
}

TEST_F(BossParts, ALoopLeadsFromItsLastPointBackToTheFirst) {
    const auto loop = Build(R"(
children:
  Drone: {LoopMovement: {allPoints: [/Right, /Left], speed: 4}}
  Right: {at: [2, 0]}
  Left: {at: [-2, 0]})");
    // The first leg is 2 long and the others 4, so at speed 4 they take 0.5 and 1 second, within
    // the 1.2 allowed. The exact comparison asks that the drone stops on each point and doesn't
    // overshoot it. The third leg is the way back to the first point.
    for (const float x : {2.f, -2.f, 2.f}) {
        EXPECT_TRUE(RunUntil([&] { return loop->Child(0)->Position().x == x; }, 1.2f)) << x;
    }
}

TEST_F(BossPartsInPlace, TheLesserEyesOfTheDemonFireWhereTheyTurnedToInTheStare) {
    constexpr int circleFormation = 81050;
    const auto boss = Place("MinibossDemonEyes");
    ASSERT_TRUE(RunUntil([] { return !Shown(circleFormation).empty(); }, 40));
    // Taken in the frame in which it is first seen, while it is still at the eye that fired it.
    const Ref<Node> formation = Shown(circleFormation).front();
    const Ref<Node> eye = boss->Find("Body/SideL/Stalk/Eye");
    const Vec2 gaze = HeadingVector(eye->Angle() + 180);
    EXPECT_LT(Distance(gaze, (Enemy::AimPoint() - eye->Position()).Normalized()), 0.05f);
    EXPECT_LT(Distance(formation->Position(), eye->Find("Gaze")->Position()), 0.1f);
    EXPECT_LT(Distance(HeadingVector(formation->Angle()), gaze), 0.05f);
}

TEST_F(BossPartsInPlace, TheTurtlesHindPaddlesSculRoundTheirLoopInStep) {
    const auto boss = Place("BossTurtle");
    const Ref<Node> right = boss->Find("Body/SideR/Paddle");
    const Ref<Node> left = boss->Find("Body/SideL/Paddle");
    const Ref<Node> stroke = boss->Find("Body/SideR/Stroke");
    std::set<std::string> reached;
    for (int frame = 0; frame < 4 * Time::framesPerSecond; ++frame) {
        RunFrames();
        for (const auto& point : stroke->Children()) {
            // Both places are local, so the swimming of the whole boss doesn't matter.
            if (Distance(right->LocalPosition(), point->LocalPosition()) < 0.02f) {
                reached.insert(point->name);
            }
        }
        // Checked in every frame, as paddles out of step could still pass through the same points.
        ASSERT_LT(Distance(left->LocalPosition(), right->LocalPosition()), 1e-4f) << frame;
    }
    EXPECT_EQ(reached, (std::set<std::string>{"Rest", "Out", "Back", "In"}));
}

TEST_F(BossPartsInPlace, TheSiegeShipsLampsWaitForItThenSweepAsAMirroredPairBesideItsRadar) {
    // Built without `Place`, so that the ship can be watched before `Appear` is called on it.
    const auto boss = Build("extends: PoolingObjects/Enemies/Bosses/BossMap1");
    PoolingManager::GetObject(boss)->SetPosition({0, 4.5f});
    const Ref<Node> right = boss->Find("Body/SideR/Pontoon/Lamp/Head");
    const Ref<Node> left = boss->Find("Body/SideL/Pontoon/Lamp/Head");
    const Ref<Node> radar = boss->Find("Body/Radar/Bar");
    RunSeconds(1);
    EXPECT_EQ(right->Angle(), 0) << "it swept before the ship came into the field";

    boss->Get<Enemy::EnemyController>()->Appear({});
    // The last two begin at the wrong ends, so that the first reading replaces both.
    float least = 0, most = 0, narrowest = 1, widest = -1;
    for (int frame = 0; frame < 12 * Time::framesPerSecond; ++frame) {
        RunFrames();
        // Measured as a signed turn from 0, so an angle of 350 counts as -10 and the two ends of
        // the sweep can be compared.
        const float sweep = DeltaAngle(0, right->Angle());
        least = std::min(least, sweep);
        most = std::max(most, sweep);
        ASSERT_NEAR(DeltaAngle(left->LocalAngle(), right->LocalAngle()), 0, 0.01f) << frame;
        narrowest = std::min(narrowest, radar->LocalScale().x);
        // The turning bar is drawn by its width: near 1 it shows its front, and below 0 it is
        // mirrored and shows its back.
        widest = std::max(widest, radar->LocalScale().x);
    }
    EXPECT_NEAR(least, -10, 0.5f);
    EXPECT_NEAR(most, 50, 0.5f);
    EXPECT_LT(narrowest, -0.95f) << "the radar shows its back";
    EXPECT_GT(widest, 0.95f);
}

TEST_F(BossPartsInPlace, TheTanksRamHurtsOutToItsBladesAndNotOverItsBack) {
    const auto boss = Place("BossTank");
    const Ref<Node> ram = boss->Find("Ram");
    // Put in place by hand, so the reach is measured with the ram at a known spot: one target is
    // 1.8 to its side, the other 1.2 above its middle.
    ram->SetPosition({0, -3});
    ram->SetActive(true);
    const auto blade = Target({1.8f, -3.25f}, "Player");
    const auto back = Target({0, -1.8f}, "Player");
    RunSeconds(0.1f);
    EXPECT_FALSE(blade->hits.empty());
    EXPECT_TRUE(back->hits.empty());
}

}  // namespace
