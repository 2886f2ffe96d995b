#include "support/dummy_target.h"

namespace {

using BossParts = TargetTest;

TEST_F(BossParts, AStingHurtsInEveryStepAndOnceMoreOnLeaving) {
    const auto ship = Target({0, 0}, "Player");
    Build(R"({extends: Parts/Boss/Sting, with: {damage: 7},
              BossPhysics: {isHasTriggerExit: true, damageTriggerExit: 40}})");
    RunSeconds(0.2f);
    EXPECT_GT(std::ranges::count(ship->hits, 7.f), 5);

    ship->Forget();
    ship->node->SetPosition({4, 0});
    RunSeconds(0.2f);
    EXPECT_EQ(ship->hits, std::vector{40.f});
}

TEST_F(BossParts, APartTurnsItsNoseToTheShipsPlaceWhenItsClipSaysSo) {
    const auto gun = Build(R"({at: [6, 0], CheckPlayerNow: {parentRotate: .},
                               Animator: {clips: {Aim: {events: {0.2: RotateNow}}}}})");
    RunSeconds(0.1f);
    EXPECT_EQ(gun->Angle(), 0);
    RunSeconds(0.2f);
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
    for (const float x : {2.f, -2.f, 2.f}) {
        EXPECT_TRUE(RunUntil([&] { return loop->Child(0)->Position().x == x; }, 1.2f)) << x;
    }
}

}  // namespace
