/*
 * Feeds raw finger and key events in and checks what each frame makes of them. Events wait until
 * `Input::BeginFrame()`, which moves a finger on by one phase at most, so the checks must follow
 * the frame they are about.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/input/raw_input.h"

namespace {

TEST(Input, TapsQuickerThanAFrameAreSeenOnePhaseAtATime) {
    for (const Vec2 place : {Vec2{1, 2}, Vec2{30, 40}}) {
        RawInput::FingerDown(0, place);
        RawInput::FingerUp(0);
    }
    // Two whole taps came before the first frame, so they take four: pressed at {1, 2}, ended,
    // pressed at {30, 40}, ended. A fifth finds no finger.
    for (const Vec2 place : {Vec2{1, 2}, Vec2{30, 40}}) {
        Input::BeginFrame();
        EXPECT_TRUE(Input::PointerPressed());
        EXPECT_EQ(Input::PointerPosition(), place);
        Input::BeginFrame();
        ASSERT_EQ(Input::Fingers().size(), 1u);
        EXPECT_EQ(Input::Fingers()[0].phase, FingerPhase::Ended);
        EXPECT_FALSE(Input::PointerHeld());
    }
    Input::BeginFrame();
    EXPECT_TRUE(Input::Fingers().empty());
}

TEST(Input, SpaceIsASecondFingerOnlyBesideAHeldOne) {
    RawInput::KeyDown(Key::Space);
    RawInput::KeyUp(Key::Space);
    Input::BeginFrame();
    EXPECT_TRUE(Input::Fingers().empty());

    RawInput::FingerDown(0, {5, 5});
    Input::BeginFrame();
    // With a finger already held, Space joins as the second one, and the first goes on
    // undisturbed.
    RawInput::KeyDown(Key::Space);
    Input::BeginFrame();
    ASSERT_EQ(Input::Fingers().size(), 2u);
    EXPECT_EQ(Input::Fingers()[0].phase, FingerPhase::Still);
    EXPECT_EQ(Input::Fingers()[1].phase, FingerPhase::Began);
}

TEST(Input, LosingFocusCancelsFingersAndKeys) {
    RawInput::FingerDown(0, {});
    RawInput::KeyDown(Key::Z);
    Input::BeginFrame();
    // Z has not been let go, so this second KeyDown is a repeat.
    RawInput::KeyDown(Key::Z);
    RawInput::ReleaseAll();
    Input::BeginFrame();
    EXPECT_EQ(Input::Fingers()[0].phase, FingerPhase::Cancelled);
    EXPECT_FALSE(Input::WasPressed(Key::Z)) << "a repeat is not a press";
    EXPECT_FALSE(Input::IsHeld(Key::Z));
}

}  // namespace
