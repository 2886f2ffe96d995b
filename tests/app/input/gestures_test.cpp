/*
 * Moves fingers and keys over a scene with one control and writes down the touch events that
 * follow, each with its x. The finger that steers is reported in each frame while it is down;
 * another finger or the space key is reported once, as a hold event with the number 2.
 */
#include "app/events.h"
#include "app/util/int_and_float.h"
#include "engine/input/raw_input.h"
#include "engine/render/camera.h"
#include "support/finger_test.h"

namespace {

/// Points are world units. Each action runs a frame and answers what was heard in it.
class GesturesTest : public FingerTest {
protected:
    GesturesTest() {
        Spawn("UI/Gestures");
        for (const auto id : {EventID::OnTouchDown, EventID::OnTouchMove, EventID::OnTouchUp}) {
            Events::Listen<Vec2>(id, nullptr, [this, id](Vec2 at) {
                heard += fmt::format("{}({:.0f}) ", EnumName(id), at.x);
            });
        }
        Events::Listen<IntAndFloat>(EventID::OnHold, nullptr, [this](const IntAndFloat& hold) {
            if (hold.intVal == 2) heard += fmt::format("second({:.0f}) ", hold.floatVal);
        });
    }
};

TEST_F(GesturesTest, TheShipFollowsAFreeFingerAndASecondOneCountsOnlyAsItLands) {
    Build("{Canvas: {}, children: {Pause: {extends: UI/Controls/IconButton}}}");
    EXPECT_EQ(Down(0, {}), "") << "on a control";
    // The touch began on the control and counts only from where it leaves it, so the down event
    // comes here, at 2.
    EXPECT_EQ(Move(0, {2, 0}), "OnTouchDown(2) ");
    EXPECT_EQ(Frame(), "OnTouchMove(2) ");
    EXPECT_EQ(Down(1, {}), "OnTouchMove(2) ") << "the second is on a control";
    EXPECT_EQ(Down(2, {5, 4}), "OnTouchMove(2) second(5) ");
    EXPECT_EQ(Up(2), "OnTouchMove(2) ");
    RawInput::KeyDown(Key::Space);
    // The space key stands in for a second finger and reports 0.
    EXPECT_EQ(Frame(), "OnTouchMove(2) second(0) ");
    EXPECT_EQ(Up(0), "OnTouchUp(2) ");
    EXPECT_EQ(Frame(), "");
}

TEST_F(GesturesTest, TheBackKeyIsPostedOnceAPress) {
    Events::Listen(EventID::OnEscape, nullptr, [this] { heard += "escape"; });
    RawInput::KeyDown(Key::Escape);
    EXPECT_EQ(Frame(), "escape");
    // The key is still down in this frame, yet nothing more is posted.
    EXPECT_EQ(Frame(), "");
}

}  // namespace
