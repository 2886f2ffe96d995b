/*
 * Checks buttons, lists, pagers, sliders and toggles by sending raw finger and key events to a
 * canvas built from text. The controls call the Note handler of a component on the canvas, which
 * gathers the words; the tests then read and clear them, or look at the control's own state. Show
 * has to come first, since the helpers work on the canvas it builds. Frames must run between
 * events for the controls to see them.
 */
#include "engine/input/raw_input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/pager.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/scene_test.h"

namespace {

struct Notes : Component {
    void Describe(Fields& fields) override { fields("Note", &Notes::Note); }
    void Note(const std::string& word) { heard += word; }

    std::string heard;
};
REGISTER_COMPONENT(Notes);

/// Points are canvas pixels from the middle of the screen.
class ControlsTest : public SceneTest {
protected:
    void Show(const std::string& children) {
        canvas = Build("Canvas:\nNotes:\nchildren:" + children);
        RunFrames();
    }
    // Takes the words and leaves the record empty, so a test sees just what came since the last
    // call.
    std::string Heard() { return std::exchange(canvas->Get<Notes>()->heard, {}); }
    template <class T>
    Ref<T> The() {
        return canvas->GetInChildren<T>();
    }

    static Vec2 OnScreen(Vec2 point) { return Camera::WorldToScreen(point / 100); }
    // With frames at 0 the loop is skipped and the finger goes down and up in place, which is how
    // Tap uses it.
    static void Drag(Vec2 from, Vec2 to, int frames) {
        RawInput::FingerDown(0, OnScreen(from));
        RunFrames();
        for (int frame = 1; frame <= frames; ++frame) {
            RawInput::FingerMove(0, OnScreen(Lerp(from, to, static_cast<float>(frame) / frames)));
            RunFrames();
        }
        RawInput::FingerUp(0);
        RunFrames(2);
    }
    std::string Tap(Vec2 point) {
        Drag(point, point, 0);
        return Heard();
    }
    std::string PressKey(Key key) {
        RawInput::KeyDown(key);
        RawInput::KeyUp(key);
        RunFrames(2);
        return Heard();
    }

    Ref<Node> canvas;
};

TEST_F(ControlsTest, CoversGroupsAndNestedOrdersDecideWhoGetsATapOrAKey) {
    // Time stands still for this whole test, so the controls have to answer in a paused game.
    Time::SetScale(0);
    Show(R"(
  Slot: {Box: {size: 200}, Button: {onClick: Note(slot), key: Z}, Canvas: {order: 5, enabled: false}}
  Cover: {Box: fill, Image: {sprite: ui/white, alpha: 0}, Group: {}})");
    const Ref<Canvas> nested = canvas->Find("Slot")->Get<Canvas>();
    // The cover is fully transparent yet still stops both the tap and the key.
    EXPECT_EQ(Tap({}) + PressKey(Key::Z), "");

    // Once enabled, the nested canvas with order 5 lifts the button above the cover, so tap and
    // key both get through.
    nested->SetEnabled(true);
    EXPECT_EQ(Tap({}) + PressKey(Key::Z), "slotslot");

    nested->SetEnabled(false);
    The<Group>()->blocksTaps = false;
    EXPECT_EQ(Tap({}), "slot");

    // The button reaches 100 pixels from the middle, so a release at 300 is outside it.
    Drag({}, {300, 0}, 2);
    EXPECT_EQ(Heard(), "") << "the finger slid off";
    The<Button>()->interactable = false;
    EXPECT_EQ(Tap({}), "");
}

TEST_F(ControlsTest, AButtonMayDestroyItselfAndItsCloneKeepsOnlyTheTemplateHandler) {
    Show("\n  Buy: {Box: {size: 200}, Button: Note(buy)}");
    const Ref<Button> original = The<Button>();
    // This listener is added in code and is not carried over to the clone. Were it copied, tapping
    // the clone would destroy the original.
    original->clicked.Add(nullptr, [&] { original->node->DestroyNow(); });
    Clone(original, canvas)->node->SetLocalPosition({300, 0});
    EXPECT_EQ(Tap({300, 0}), "buy");
    EXPECT_TRUE(original);
    EXPECT_EQ(Tap({}), "buy");
    EXPECT_FALSE(original);
}

TEST_F(ControlsTest, AListMasksItsRowsCancelsTapsWhenDraggedAndComesToRestInRange) {
    Show(R"(
  List:
    Box: {size: 400}
    Mask:
    ScrollView: Rows
    children:
      Rows:
        Box: fill-top
        Column: {spacing: 0}
        children: {Row: {Box: {size: [400, 100]}, Button: Note(row), copies: 10}})");
    const Ref<ScrollView> list = The<ScrollView>();
    // The list shows from -200 to 200. A row does lie at -250, but the mask cuts it off there, so
    // just one tap is heard.
    EXPECT_EQ(Tap({0, -150}) + Tap({0, -250}), "row");
    EXPECT_EQ(list->NormalizedPosition(), 1);

    Drag({0, -150}, {0, 150}, 4);
    RunSeconds(3);
    EXPECT_EQ(Heard(), "");
    // Ten rows of 100 in a list of 400 leave 600 to scroll. The drag covers 300 and the glide
    // carries it on to the end, where it has to stop.
    EXPECT_NEAR(list->Offset(), 600, 0.1f);

    RawInput::Wheel(1);
    RunSeconds(2);
    EXPECT_LT(list->Offset(), 500);
    list->SetNormalizedPosition(0.5f);
    EXPECT_NEAR(list->Offset(), 300, 0.1f);
}

TEST_F(ControlsTest, APagerSnapsToAPageAndScrollsFromCodeWhileDisabled) {
    Show(R"(
  Pager:
    Box: {size: 600}
    Pager: Pages
    children:
      Pages: {Box: fill-left, Row: 0, children: {Page: {Box: {size: 600}, copies: 4}}})");
    const Ref<Pager> pager = The<Pager>();
    std::vector<int> pages;
    pager->pageChanged.Add(nullptr, [&](int page) { pages.push_back(page); });
    // A drag of 100 stays far below half a page of 600. Spread over 60 frames it falls back, and
    // over 4 frames it turns the page.
    Drag({}, {-100, 0}, 60);
    RunSeconds(1);
    EXPECT_NEAR(pager->Offset(), 0, 0.1f) << "short and slow";
    Drag({}, {-100, 0}, 4);
    RunSeconds(1);
    EXPECT_NEAR(pager->Offset(), 600, 0.1f) << "a flick";

    pager->SetEnabled(false);
    bool isDone = false;
    // There are four pages, so 9 is held to the last one, index 3, at 3 * 600 = 1800.
    pager->ScrollTo(9, [&] { isDone = true; });
    EXPECT_TRUE(RunUntil([&] { return isDone; }));
    EXPECT_NEAR(pager->Offset(), 1800, 0.1f);
    // Neither falling back to page 0 nor passing page 2 on the way counts as a change.
    EXPECT_EQ(pages, (std::vector{1, 3}));
}

TEST_F(ControlsTest, SlidersAndTogglesTellOnlyOfRealChanges) {
    Show(R"(
  Speed: {Box: {size: [400, 100]}, Slider: {onChange: Note(s), max: 4, wholeNumbers: true}}
  Sound: {Box: {size: 100}, at: [0, 300], Toggle: Note(t)})");
    // The tap at 110 lies 310 pixels along the slider's 400. That is 3.1 of 4, which becomes 3, so
    // setting 3 below changes nothing.
    EXPECT_EQ(Tap({110, 0}) + Tap({0, 300}), "st");
    The<Slider>()->SetValue(3);
    The<Toggle>()->SetOn(true);
    EXPECT_EQ(Heard(), "");
    // The new range pushes the value from 3 down to 2. That is a real change, so it is told even
    // though it comes from code.
    The<Slider>()->SetRange(0, 2);
    EXPECT_EQ(Heard(), "s");
    EXPECT_EQ(The<Slider>()->Value(), 2);
}

}  // namespace
