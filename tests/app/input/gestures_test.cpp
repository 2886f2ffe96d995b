#include <gmock/gmock.h>

#include "app/events.h"
#include "app/input/button_events.h"
#include "app/input/scroll_view_fixed.h"
#include "app/util/int_and_float.h"
#include "engine/input/raw_input.h"
#include "engine/render/camera.h"
#include "support/scene_test.h"

namespace {

/// Points are world units. Each action runs a frame and answers what was heard in it.
class GesturesTest : public SceneTest {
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

    std::string Frame() {
        RunFrames();
        return std::exchange(heard, {});
    }
    std::string Down(int finger, Vec2 at) {
        RawInput::FingerDown(finger, Camera::WorldToScreen(at));
        return Frame();
    }
    std::string Move(int finger, Vec2 at) {
        RawInput::FingerMove(finger, Camera::WorldToScreen(at));
        return Frame();
    }
    std::string Up(int finger) {
        RawInput::FingerUp(finger);
        return Frame();
    }

    Ref<Node> WorldButton(const std::string& settings) {
        const Ref<Node> node =
            Build("{layer: UI, BoxCollider: {size: 2}, ButtonEvents: {" + settings + "}}");
        const Ref<ButtonEvents> button = node->Get<ButtonEvents>();
        button->eventDown.listeners.Add(nullptr, [this] { presses += "down "; });
        button->eventClick.listeners.Add(nullptr, [this] { presses += "click "; });
        button->eventMoved.listeners.Add(nullptr, [this] { presses += "moved "; });
        return node;
    }

    std::string heard;
    std::string presses;
};

TEST_F(GesturesTest, TheShipFollowsAFreeFingerAndASecondOneCountsOnlyAsItLands) {
    Build("{Canvas: {}, children: {Pause: {extends: UI/Controls/IconButton}}}");
    EXPECT_EQ(Down(0, {}), "") << "on a control";
    EXPECT_EQ(Move(0, {2, 0}), "OnTouchDown(2) ");
    EXPECT_EQ(Frame(), "OnTouchMove(2) ");
    EXPECT_EQ(Down(1, {}), "OnTouchMove(2) ") << "the second is on a control";
    EXPECT_EQ(Down(2, {5, 4}), "OnTouchMove(2) second(5) ");
    EXPECT_EQ(Up(2), "OnTouchMove(2) ");
    RawInput::KeyDown(Key::Space);
    EXPECT_EQ(Frame(), "OnTouchMove(2) second(0) ");
    EXPECT_EQ(Up(0), "OnTouchUp(2) ");
    EXPECT_EQ(Frame(), "");
}

TEST_F(GesturesTest, TheBackKeyIsPostedOnceAPress) {
    Events::Listen(EventID::OnEscape, nullptr, [this] { heard += "escape"; });
    RawInput::KeyDown(Key::Escape);
    EXPECT_EQ(Frame(), "escape");
    EXPECT_EQ(Frame(), "");
}

TEST_F(GesturesTest, AWorldButtonShrinksKeepsItsAreaAndCancelsWhenTheFingerLeaves) {
    const Ref<Node> button = WorldButton("type: ScaleIn");
    Down(0, {0.95f, 0});
    EXPECT_FLOAT_EQ(button->LocalScale().x, 0.85f);
    Frame();
    Up(0);
    EXPECT_EQ(std::exchange(presses, {}), "down click moved ");

    Down(0, {});
    Move(0, {3, 0});
    Move(0, {});
    Up(0);
    EXPECT_EQ(presses, "down moved ");
    EXPECT_FLOAT_EQ(button->LocalScale().x, 1);
}

TEST_F(GesturesTest, AMultipleButtonKeepsTheFingerThatLandedOnItFirst) {
    WorldButton("touchType: Multiple");
    Down(0, {3, 0});
    Move(0, {});
    Down(1, {});
    Down(2, {});
    Up(2);
    EXPECT_EQ(presses, "down ");
    Up(1);
    EXPECT_EQ(presses, "down click moved ");
}

TEST_F(GesturesTest, FixedPagesTurnByTheLengthOfTheDrag) {
    const Ref<Node> view = Build(R"(
ScrollViewFixed: {moveParent: Pages, twoObjectsDistance: 4, workField: 5, indexMaxScreens: 3}
children: {Pages: {children: {Page: {copies: 5}}}})");
    struct Case {
        int from;
        float drag;
        int page;
    };
    for (const auto [from, drag, page] :
         {Case{1, -2, 2}, {1, -5, 3}, {1, -0.5f, 1}, {1, 5, 0}, {3, -2, 3}, {9, 2, 3}}) {
        view->Get<ScrollViewFixed>()->SetToScreen(from, false);
        Down(0, {});
        Move(0, {drag, 0});
        Up(0);
        RunSeconds(3);
        EXPECT_EQ(view->Find("Pages")->LocalPosition().x, -4.f * page) << from << " by " << drag;
    }
}

TEST_F(GesturesTest, FixedPagesReportEveryPageAGlidePassesAndStayInsideTheirRow) {
    const Ref<Node> view = Build(R"(
ScrollViewFixed: {moveParent: Pages, twoObjectsDistance: 4, workField: 5, indexMaxScreens: 4}
children: {Pages: {children: {Page: {copies: 5}}}})");
    const auto pager = view->Get<ScrollViewFixed>();
    const Ref<Node> pages = view->Find("Pages");
    std::vector<int> reported;
    pager->onChangedScreen.Add(nullptr, [&reported](int page) { reported.push_back(page); });

    pager->SetToScreen(9, false);
    pager->LerpToScreen(1);
    RunSeconds(3);
    EXPECT_THAT(reported, testing::ElementsAre(4, 3, 2, 1));

    pager->SetToScreen(0, false);
    Down(0, {});
    Move(0, {3, 0});
    EXPECT_EQ(pages->LocalPosition().x, 0) << "dragged right of the first page";
    Up(0);
    Down(0, {6, 0});
    Move(0, {-20, 0});
    Up(0);
    RunSeconds(3);
    EXPECT_EQ(pages->LocalPosition().x, 0) << "a press outside the area turned the pages";
}

}  // namespace
