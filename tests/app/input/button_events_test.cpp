/*
 * Presses two world buttons with simulated fingers and compares the events they raise, in order,
 * as one text. The two differ in what they allow: Single follows the pointer and drops a press
 * that wanders, while Multi is static and can be pressed by any finger. Down, Move and Up each
 * answer what was heard, so an empty text means that no button reacted.
 */
#include "app/input/button_events.h"
#include "engine/input/raw_input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "support/finger_test.h"

namespace {

/// Two buttons of the world side by side, each telling what it raised. Points are world units.
class ButtonEventsTest : public FingerTest {
protected:
    ButtonEventsTest() {
        root = Build(R"({Camera: {}, children: {
            Gestures: {extends: UI/World/Gestures},
            Single: {at: [-2, 0], layer: UI, BoxCollider: {size: [2, 2]},
                     ButtonEvents: {type: ScaleIn, btnStatic: false}},
            Multi: {at: [2, 0], layer: UI, CircleCollider: 1,
                    ButtonEvents: {type: ScaleOut, touchType: Multiple}}}})");
        for (const char* name : {"Single", "Multi"}) {
            const auto button = root->Find(name)->Get<ButtonEvents>();
            button->eventDown.listeners.Add(
                nullptr, [this, name] { heard += fmt::format("{} down ", name); });
            button->eventMoved.listeners.Add(
                nullptr, [this, name] { heard += fmt::format("{} moved ", name); });
            button->eventClick.listeners.Add(
                nullptr, [this, name] { heard += fmt::format("{} click ", name); });
        }
    }

    float ScaleOf(std::string_view name) const { return root->Find(name)->LocalScale().x; }

    Ref<Node> root;
};

// The collider keeps its size in the world, so a press does not shrink what it answers to.
TEST_F(ButtonEventsTest, ATapShrinksTheButtonWhileItIsPressedAndClicks) {
    EXPECT_EQ(Down(0, {-2, 0}), "Single down ");
    EXPECT_FLOAT_EQ(ScaleOf("Single"), 0.85f);
    EXPECT_NEAR(root->Find("Single")->Get<BoxCollider>()->Bounds().Size().x, 2, 1e-4f);
    EXPECT_EQ(Move(0, {-1.9f, 0}), "");
    // A release raises the click first and the moved event after it, so a moved event alone means
    // that the press was cancelled.
    EXPECT_EQ(Up(0), "Single click Single moved ");
    EXPECT_FLOAT_EQ(ScaleOf("Single"), 1);
}

TEST_F(ButtonEventsTest, APressIsCancelledBySlidingOffOrByWanderingWhenNotStatic) {
    EXPECT_EQ(Down(0, {-2, 0}), "Single down ");
    // The button reaches from -3 to -1, so the finger is still on it; the distance alone cancels
    // the press.
    EXPECT_EQ(Move(0, {-2.5f, 0}), "Single moved ") << "more than 0.25 from where it began";
    EXPECT_FLOAT_EQ(ScaleOf("Single"), 1);
    EXPECT_EQ(Up(0), "");

    EXPECT_EQ(Down(0, {2, 0}), "Multi down ");
    // ScaleOut grows the button by the inverse factor, to about 1.18.
    EXPECT_FLOAT_EQ(ScaleOf("Multi"), 1 / 0.85f);
    EXPECT_EQ(Move(0, {2.5f, 0}), "") << "a static button lets the finger wander";
    // Outside the circle of radius 1 around (2, 0), so even a static button lets go.
    EXPECT_EQ(Move(0, {4, 3}), "Multi moved ");
    EXPECT_EQ(Up(0), "");
    EXPECT_FLOAT_EQ(ScaleOf("Multi"), 1);
}

TEST_F(ButtonEventsTest, EachFingerHoldsTheMultipleButtonItLandedOn) {
    EXPECT_EQ(Down(0, {2, 0}), "Multi down ");
    EXPECT_EQ(Down(1, {2.2f, 0}), "") << "already held";
    // The second finger never took hold, so lifting it neither clicks nor ends the press of the
    // first.
    EXPECT_EQ(Up(1), "");
    EXPECT_EQ(Up(0), "Multi click Multi moved ");

    EXPECT_EQ(Down(0, {0, 3}), "");
    EXPECT_EQ(Move(0, {2, 0}), "") << "a finger that slides on does not press it";
    EXPECT_EQ(Up(0), "");
}

TEST_F(ButtonEventsTest, ASingleButtonHearsThePointerAndAMultipleOneEveryFinger) {
    // The first finger lands on nothing but still is the pointer. The one that then lands on
    // Single therefore goes unheard, while Multi answers to a third.
    EXPECT_EQ(Down(0, {0, 3}), "");
    EXPECT_EQ(Down(1, {-2, 0}), "") << "a second finger is no pointer";
    EXPECT_EQ(Down(2, {2, 0}), "Multi down ");
    EXPECT_EQ(Up(2), "Multi click Multi moved ");
}

}  // namespace
