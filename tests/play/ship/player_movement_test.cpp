/*
 * Steers the ship with posted touch events and checks where it goes, when it switches sides, and
 * how time and bullets react. Lifting the finger does two things: it switches the side and, for an
 * experienced player, lets time run down until the next touch. A running switch or a pause makes a
 * lift count for nothing, so the tests wait half a second between switches.
 */
#include "play/ship/ship_test.h"

#include "app/game_datas.h"
#include "engine/animation/skeleton.h"
#include "play/ship/player_movement.h"

namespace {

class ShipMovement : public ShipTest {
protected:
    // Touches down once, then reports the same end point on each frame, which gives the ship time
    // to arrive. The finger stays down until Lift.
    static void Drag(Vec2 from, Vec2 to, int frames = 40) {
        Events::Post(EventID::OnTouchDown, from);
        for (int frame = 0; frame < frames; ++frame) {
            Events::Post(EventID::OnTouchMove, to);
            RunFrames();
        }
    }

    static void Lift() { Events::Post(EventID::OnTouchUp, Vec2{}); }
};

}  // namespace

TEST_F(ShipMovement, FollowsTheFingerInBothControlModesAndStaysInTheField) {
    Fly();
    Drag({3, 3}, {4, 5}, 1);
    EXPECT_NEAR_POINT(Place(), {0.5f, -4});

    GameDatas::TypeControl.Set(GameDatas::CenterControl);
    Drag({-2, 1}, {-2, 1});
    // In this mode the ship settles 0.6 above the finger.
    EXPECT_NEAR_POINT(Place(), {-2, 1.6f});
    Drag({0, 0}, {50, -50});
    // The finger is far outside, so the ship stops at the limit of the field.
    EXPECT_NEAR_POINT(Place(), {5.4f, -9.6f});
}

TEST_F(ShipMovement, ALiftSwitchesSidesUnlessASwitchRunsOrTheGameIsPaused) {
    Fly();
    Lift();
    EXPECT_TRUE(ship->playerAttack->IsRightType());
    Lift();
    // The second lift came while the switch was still running and is ignored, so the ship stays on
    // the right.
    EXPECT_TRUE(ship->IsRightType());

    RunSeconds(0.5f);
    GameManager::Instance()->isPause = true;
    Lift();
    EXPECT_TRUE(ship->IsRightType());
    GameManager::Instance()->isPause = false;
    Lift();
    EXPECT_FALSE(ship->IsRightType());
}

TEST_F(ShipMovement, SwitchesClearNearbyBulletsOnceThatPickupIsTaken) {
    Fly();
    const Ref<Node> near = HangingBullet(Place() + Vec2{1.5f, 0});
    const Ref<Node> far = HangingBullet(Place() + Vec2{3, 0});
    Lift();
    RunSeconds(0.5f);
    EXPECT_TRUE(near->IsShown());

    Collect(70008);
    Lift();
    RunSeconds(0.5f);
    EXPECT_FALSE(near->IsShown());
    // The cleared area reaches 1.5 units but not 3.
    EXPECT_TRUE(far->IsShown());
}

TEST_F(ShipMovement, TimeRunsDownWhileAnExperiencedPlayerIsAway) {
    Fly();
    // A stage target of 5 is still too low for time to stop; 6 is enough.
    DataSavePlay::StageTarget.Set(5);
    Lift();
    RunSeconds(9);
    EXPECT_EQ(Time::Scale(), 1);

    DataSavePlay::StageTarget.Set(6);
    Lift();
    RunSeconds(9);
    EXPECT_EQ(Time::Scale(), 0);

    // Touching without moving is enough to bring time back to nearly full speed.
    Drag({}, {}, 60);
    EXPECT_GT(Time::Scale(), 0.99f);
    EXPECT_FALSE(ship->playerMovement->IsAsleep());
}

TEST_F(ShipMovement, TellsWhenTheFingerTakesHoldAndLetsGoButNotWhilePaused) {
    Fly();
    std::vector<bool> told;
    ship->playerMovement->onHolding.Add(nullptr,
                                        [&told](bool holding) { told.push_back(holding); });
    Drag({0, 0}, {1, 1}, 3);
    Lift();
    // Three moves in one hold are told once, as a single true.
    EXPECT_EQ(told, (std::vector{true, false}));

    GameManager::Instance()->isPause = true;
    Drag({0, 0}, {1, 1}, 3);
    Lift();
    EXPECT_EQ(told.size(), 2u);
}

TEST_F(ShipMovement, TheFuselagesAnimationMayClearTheBulletsAroundTheShip) {
    Fly();
    const Ref<Node> near = HangingBullet(Place() + Vec2{1.5f, 0});
    ship->GetFuselage()->skeleton->onEvent("PlayTransformSound");
    RunSeconds(0.5f);
    // Another event of the same animation must leave the bullets alone.
    EXPECT_TRUE(near->IsShown());

    ship->GetFuselage()->skeleton->onEvent("ClearEnemies");
    EXPECT_EQ(CountShown(91004), 1);
    RunSeconds(0.5f);
    EXPECT_FALSE(near->IsShown());
}
