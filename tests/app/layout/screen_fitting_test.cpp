/*
 * Checks how a scene drawn for a 10.8 by 19.2 view is fitted to a taller screen. The first two
 * tests work on the plain calculations of view height and safe edges. The others build a scene on
 * a 1080 by 2400 screen, run frames so that the components place themselves, and then compare
 * positions and sizes in world units. Their numbers come from two facts: the view is 24 high
 * instead of 19.2, and its width is unchanged.
 */
#include "app/layout/safe_area.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "support/scene_test.h"

namespace {

struct ScreenCase {
    int width;
    int height;
    Vec2 view;
};

// The view always shows the design width; a screen wider than 9:16 shows the design height.
TEST(CameraScalerTest, TheViewShowsTheWholeDesignWidth) {
    for (const ScreenCase& screen :
         {ScreenCase{1080, 1920, {10.8f, 19.2f}}, ScreenCase{1080, 2400, {10.8f, 24}},
          ScreenCase{1080, 2484, {10.8f, 24.84f}}}) {
        Screen::Configure(screen.width, screen.height);
        // The height follows each new screen size: 10.8 * 2484 / 1080 = 24.84 for the last case.
        const float height = 2 * CameraScaler::FittingHalfHeight();
        EXPECT_NEAR(height, screen.view.y, 1e-4f) << screen.width << "x" << screen.height;
    }
    Screen::Configure(1080, 2400);
    // This read must come while the screen is 2400 high, because the size it returns is kept when
    // the screen changes afterwards.
    EXPECT_NEAR_POINT(CameraScaler::Size(), {10.8f, 24});
    Screen::Configure(1080, 1920);
    EXPECT_NEAR_POINT(CameraScaler::Size(), {10.8f, 24}) << "fixed at the first read";
}

TEST(SafeAreaTest, TheEdgesAreThoseOfTheSafeRectangleInWorldUnits) {
    // The rectangle is given by its lower left and upper right corners in pixels, with y counted
    // upwards. An upper edge at 2300 becomes 2300 * 0.01 - 12 = 11, and a lower edge at 100
    // becomes -11.
    struct Case {
        Rect safe;
        float top;
        float bot;
    };
    // A view 24 high on a screen of 2400 pixels: a pixel is 0.01 units.
    for (const Case& screen :
         {Case{{{0, 0}, {1080, 2400}}, 12, -12}, Case{{{0, 100}, {1080, 2300}}, 11, -11},
          Case{{{0, 0}, {1080, 2280}}, 10.8f, -12}}) {
        const SafeArea::Edges edges = SafeArea::Measure(12, 2400, screen.safe);
        EXPECT_NEAR(edges.top, screen.top, 1e-4f);
        EXPECT_NEAR(edges.bot, screen.bot, 1e-4f);
    }
}

class FittingTest : public SceneTest {
protected:
    // The screen is set before a test body builds its scene, since the components measure the view
    // when they start. The top edge is then at 12, where the design has 9.6.
    FittingTest() { Screen::Configure(1080, 2400); }
};

// On a desktop the safe area is the whole view, 24 high here.
TEST_F(FittingTest, AnchoredObjectsKeepTheirDistanceFromTheirEdge) {
    const Ref<Node> root = Build(R"({Camera: {}, children: {
        TopLeft: {at: [-5, 9], UIObjectAnchors: {anchor: TopLeft}},
        Bottom: {at: [1, -9], UIObjectAnchors: {anchor: Bottom}},
        Right: {at: [5, 2], z: 3, UIObjectAnchors: {anchor: Right}},
        Centre: {at: [1, 2], UIObjectAnchors: {anchor: Center}},
        Late: {at: [-5, 9], UIObjectAnchors: {anchor: TopLeft, playOnStart: false}}}})");
    EXPECT_NEAR(SafeArea::Top(), 12, 1e-4f);
    EXPECT_NEAR(SafeArea::Bot(), -12, 1e-4f);
    RunFrames();
    const auto at = [&root](std::string_view path) { return root->Find(path)->Position(); };
    // TopLeft was 9.6 - 9 = 0.6 below the design's top edge and stays 0.6 below the real one, at
    // 11.4. Its x does not change because both views are equally wide.
    EXPECT_NEAR_POINT(at("TopLeft"), {-5, 11.4f});
    EXPECT_NEAR_POINT(at("Bottom"), {1, -11.4f});
    EXPECT_NEAR_POINT(at("Right"), {5, 2});
    EXPECT_NEAR_POINT(at("Centre"), {1, 2});
    EXPECT_NEAR_POINT(at("Late"), {-5, 9}) << "until it is placed";
}

// A camera that shows more than the screen's width puts the sides farther out, but no farther
// than a 2.3 : 1 screen would with `isFixedScreenMaxSize`.
TEST_F(FittingTest, AFixedMaximumSizePlacesAsOnTheTallestScreen) {
    const Ref<Node> root = Build(R"({children: {
        View: {Camera: {}},
        Free: {at: [5, 0], UIObjectAnchors: {uiCamera: /View, anchor: Right}},
        Fixed: {at: [5, 0], UIObjectAnchors: {uiCamera: /View, anchor: Right, isFixedScreenMaxSize: true}}}})");
    // The camera is widened before the first frame, since the anchors place themselves once frames
    // run. Half the width is now 15 * 0.45 = 6.75, which is 1.35 beyond the design's 5.4, so Free
    // moves from 5 to 6.35. For Fixed the half height is capped at 5.4 * 2.3 = 12.42.
    root->Find("View")->Get<Camera>()->halfHeight = 15;
    RunFrames();
    EXPECT_NEAR(root->Find("Free")->Position().x, 5 + 15 * 0.45f - 5.4f, 1e-4f);
    EXPECT_NEAR(root->Find("Fixed")->Position().x, 5 + 12.42f * 0.45f - 5.4f, 1e-4f);
}

TEST_F(FittingTest, ScalersStretchPicturesAndCollidersToTheView) {
    const Ref<Node> root = Build(R"({Camera: {}, children: {
        Backdrop: {at: [0, 1], Sprite: {sprite: ui/white, size: [10.8, 19.2]},
                   BoxCollider: {size: [10.8, 19.2]}, BgObjectScaler: {unAnchorTop: true}},
        Cover: {Sprite: {sprite: ui/white, size: 1}, BoxCollider: {}, ObjectFullScreen: {}},
        Tall: {Sprite: {sprite: ui/white, size: [1, 4]}, ObjectScaler: {}},
        Grown: {Sprite: {sprite: ui/white, size: [1, 4]}, ObjectScaler: {isFullScreen: false}},
        Wide: {scale: [2, 1], Sprite: {sprite: ui/white, size: [1, 3]}, ScaleObject: {}},
        Picture: {Sprite: {sprite: ui/white, size: [2, 1]}, UIObjectScaler: {}},
        Between: {BgObjectScalePoints: {sprRenderder: Bar, pointTop: Top, pointBot: Bot},
                  children: {Top: {at: [3, 5]}, Bot: {at: [3, -1]}, Bar: {at: [2, 0], Sprite: {sprite: ui/white, size: 1}}}},
        Item: {at: [2.5, 0], ItemScaler: {amount: 0.2}}}})");
    RunFrames();
    const auto node = [&root](std::string_view path) { return root->Find(path); };
    const auto size = [&node](std::string_view path) { return node(path)->Get<Sprite>()->Size(); };
    EXPECT_NEAR_POINT(size("Backdrop"), {10.8f, 24});
    EXPECT_NEAR_POINT(node("Backdrop")->Get<BoxCollider>()->Size(), {10.8f, 24});
    // The backdrop is lowered by half the extra height, (24 - 19.2) / 2 = 2.4, which leaves its
    // top edge at 9.6. Its own y of 1 is not kept.
    EXPECT_NEAR_POINT(node("Backdrop")->LocalPosition(), {0, -2.4f});
    EXPECT_NEAR_POINT(size("Cover"), {10.8f, 24});
    EXPECT_NEAR_POINT(node("Cover")->Get<BoxCollider>()->Size(), {10.8f, 24});
    EXPECT_NEAR_POINT(size("Tall"), {1, 24});
    // Without full screen the height grows with the view, 4 * 24 / 19.2 = 5, and the width stays.
    // The picture below grows by the same 1.25 both ways.
    EXPECT_NEAR_POINT(size("Grown"), {1, 5});
    EXPECT_NEAR_POINT(size("Wide"), {5.4f, 3}) << "10.8 wide in the world";
    EXPECT_NEAR_POINT(size("Picture"), {2.5f, 1.25f});
    // The bar spans the two points, 5 - (-1) = 6, and is centred between them at y 2. Its x
    // becomes 0, neither its own nor that of the points.
    EXPECT_NEAR_POINT(size("Between/Bar"), {1, 6});
    EXPECT_NEAR_POINT(node("Between/Bar")->Position(), {0, 2});
    EXPECT_NEAR_POINT(node("Item")->LocalScale(), {0.5f, 0.5f});
}

TEST_F(FittingTest, APanelReachesFromItsAnchorToItsPoint) {
    const Ref<Node> root = Build(R"({Camera: {}, children: {
        Panel: {at: [0, 8], Sprite: {sprite: ui/white, size: [4, 1]}, BoxCollider: {size: [4, 1]},
                UIObjectAnchors: {anchor: Top, playOnStart: false},
                PanelScaler: {point: Point, pointAnchors: Point},
                children: {Point: {at: [0, -16], UIObjectAnchors: {anchor: Bottom, playOnStart: false}}}},
        Cover: {SafeAreaCover: {top: Top, bot: Bot}, children: {Top: {z: 2}, Bot: {}}}}})");
    RunFrames();
    const auto node = [&root](std::string_view path) { return root->Find(path); };
    // Neither anchor places itself on start, so the panel's scaler has to place both before it
    // measures. The panel starts 1.6 below the design's top and ends at 12 - 1.6 = 10.4, the point
    // mirrors it at -10.4, and the distance of 20.8 becomes the height.
    EXPECT_NEAR_POINT(node("Panel")->Position(), {0, 10.4f});
    EXPECT_NEAR_POINT(node("Panel/Point")->Position(), {0, -10.4f});
    EXPECT_NEAR_POINT(node("Panel")->Get<Sprite>()->Size(), {4, 20.8f});
    EXPECT_NEAR_POINT(node("Panel")->Get<BoxCollider>()->Size(), {4, 20.8f});
    EXPECT_NEAR_POINT(node("Cover/Top")->Position(), {0, 12});
    EXPECT_EQ(node("Cover/Top")->Z(), 2);
    EXPECT_NEAR_POINT(node("Cover/Bot")->Position(), {0, -12});
}

}  // namespace
