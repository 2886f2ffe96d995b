/*
 * Plays finger drags on a paged view and checks where the content comes to rest and which pages
 * are reported on the way. Each drag goes through the raw input and the camera as a real finger
 * would, with frames run between its steps. Page n has the content at x = -4n, so a leftward drag
 * leads to a higher page. The reported pages collect in one list that a test clears when it needs
 * a fresh start.
 */
#include "app/layout/scroll_view_fixed.h"
#include "engine/input/raw_input.h"
#include "engine/render/camera.h"
#include "support/scene_test.h"

namespace {

/// Five pages 4 apart; a drag of more than 1 unit turns a page. Points are world units.
class ScrollViewFixedTest : public SceneTest {
protected:
    ScrollViewFixedTest() {
        root = Build(R"({ScrollViewFixed: {moveParent: Content, twoObjectsDistance: 4,
            minDistanceToScroll: 1, workField: [5, 3], indexMaxScreens: 4},
            children: {Content: {children: {A: {}, B: {}, C: {}, D: {}, E: {}, Off: {active: false}}}}})");
        scroll = root->Get<ScrollViewFixed>();
        scroll->onChangedScreen.Add(nullptr, [this](int page) { pages.push_back(page); });
    }

    float ContentX() const { return root->Find("Content")->LocalPosition().x; }

    /// Across the middle.
    void Drag(float leftwards) { Drag({leftwards / 2, 0}, leftwards); }
    // Press, move and release each get their own frame, so the view sees them one after another.
    // The shorter form above starts half the way to the right: a drag of 9 runs from 4.5 to -4.5,
    // still inside the work field.
    void Drag(Vec2 from, float leftwards) {
        RawInput::FingerDown(0, Camera::WorldToScreen(from));
        RunFrames();
        RawInput::FingerMove(0, Camera::WorldToScreen(from - Vec2{leftwards, 0}));
        RunFrames();
        RawInput::FingerUp(0);
        RunFrames();
    }
    void Settle() { RunFrames(200); }

    Ref<Node> root;
    Ref<ScrollViewFixed> scroll;
    std::vector<int> pages;
};

TEST_F(ScrollViewFixedTest, AReleaseGlidesToAPageForEachWholePageDraggedAndOneMore) {
    struct Case {
        int from;
        float leftwards;
        int to;
    };
    // From page 1 a drag of 9 holds two whole pages of 4, and one more makes three, so it ends on
    // page 4. A drag of 0.5 is under the minimum and glides back. The last two would pass an end
    // and are held at 0 and 4.
    for (const Case& drag : {Case{1, 3, 2}, Case{1, 9, 4}, Case{1, 0.5f, 1}, Case{3, -1.5f, 2},
                             Case{2, -9, 0}, Case{3, 9, 4}}) {
        scroll->SetToScreen(drag.from, false);
        Drag(drag.leftwards);
        Settle();
        EXPECT_EQ(scroll->CurrentScreen(), drag.to) << drag.from << " by " << drag.leftwards;
        EXPECT_NEAR(ContentX(), -4.f * static_cast<float>(drag.to), 1e-3f);
    }
}

TEST_F(ScrollViewFixedTest, ADragIsClampedToThePagesAndAGlideReportsEachPageItPasses) {
    RawInput::FingerDown(0, Camera::WorldToScreen({0, 0}));
    RunFrames();
    RawInput::FingerMove(0, Camera::WorldToScreen({4, 0}));
    RunFrames();
    EXPECT_EQ(ContentX(), 0) << "never right of the first page";
    RawInput::FingerMove(0, Camera::WorldToScreen({-5, 0}));
    RunFrames();
    // The content follows the finger's offset from the press, 0 to -5, and not the 9 units since
    // the clamped move.
    EXPECT_NEAR(ContentX(), -5, 1e-4f);
    RawInput::FingerUp(0);
    RunFrames();
    Settle();
    EXPECT_THAT(pages, testing::ElementsAre(1, 2));

    pages.clear();
    scroll->LerpToScreen(0);
    Settle();
    EXPECT_THAT(pages, testing::ElementsAre(1, 0));
    EXPECT_NEAR(ContentX(), 0, 1e-3f);
}

TEST_F(ScrollViewFixedTest, APressOutsideItsFieldOrWhileInactiveDoesNothing) {
    // The field reaches 3 up and down from its middle, so a press at 3.5 misses although its x
    // lies inside.
    Drag({2, 3.5f}, 4);
    Settle();
    EXPECT_EQ(ContentX(), 0);
    scroll->SetActive(false);
    Drag(4);
    Settle();
    EXPECT_EQ(ContentX(), 0);
    EXPECT_TRUE(pages.empty());
}

TEST_F(ScrollViewFixedTest, AJumpIsClampedAndReportedAtOnce) {
    scroll->SetToScreen(9, false);
    EXPECT_EQ(ContentX(), -16);
    EXPECT_THAT(pages, testing::ElementsAre(4));
    scroll->LerpToScreen(4);
    RunFrames();
    EXPECT_THAT(pages, testing::ElementsAre(4)) << "already there";
}

TEST_F(ScrollViewFixedTest, ADragSnapsNoFurtherThanTheLastPageItMay) {
    const Ref<Node> capped = Build(R"({ScrollViewFixed: {moveParent: Content, twoObjectsDistance: 4,
        minDistanceToScroll: 1, indexMaxScreens: 2}, children: {Content: {children: {A: {}, B: {}, C: {}, D: {}}}}})");
    capped->Get<ScrollViewFixed>()->SetToScreen(2, false);
    // The drag asks for three more pages and a fourth page exists, but indexMaxScreens holds the
    // view at 2.
    Drag(9);
    Settle();
    EXPECT_EQ(capped->Get<ScrollViewFixed>()->CurrentScreen(), 2);
}

}  // namespace
