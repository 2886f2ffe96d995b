/*
 * Checks that a story which plays too long is ended between 39 and 41 seconds, handing over to the
 * intro.
 */
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "play/run/opening_gates.h"
#include "screens/flow/run/lessons/mother_ship.h"
#include "screens/flow/run/story/test_next_animation.h"
#include "support/scene_test.h"

namespace {

using Story = SceneTest;

TEST_F(Story, OneThatOverrunsIsEndedSoThatTheIntroBegins) {
    // Defined before the scene loads; a 99-second clip cannot finish by itself within the test.
    Resources::Define("Story/Halcyon", "Rig: {clips: {Peace: {length: 99}}}");
    Scenes::LoadNow("Play");
    RunSeconds(39);
    EXPECT_FALSE(StoryGate::isContinue);
    RunSeconds(2);
    EXPECT_FALSE(Scenes::Find<TestNextAnimation>());
    EXPECT_TRUE(Scenes::Find<MotherShip>());
}

}  // namespace
