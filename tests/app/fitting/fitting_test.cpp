#include "app/fitting/arrangers.h"
#include "app/fitting/camera_scaler.h"
#include "engine/physics/collider.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "support/scene_test.h"

namespace {

using FittingTest = SceneTest;

TEST_F(FittingTest, OnATallScreenThingsKeepToTheirEdgesAndStretch) {
    Screen::Configure(540, 1200);
    EXPECT_NEAR_POINT(CameraScaler::size(), {10.8f, 24});
    const Ref<Node> root = Build(R"(
children:
  Corner: {at: [-5, 9], UIObjectAnchors: TopLeft}
  Foot: {at: [0, -9], UIObjectAnchors: Bottom}
  Panel:
    at: [0, 8]
    UIObjectAnchors: Top
    Sprite: {sprite: ui/white, size: [3, 1]}
    BoxCollider: {size: [2, 1]}
    PanelScaler: {point: Foot, pointAnchors: Foot})");
    RunFrames();
    EXPECT_NEAR_POINT(root->Find("Corner")->Position(), {-5, 11.4f});
    EXPECT_NEAR_POINT(root->Find("Foot")->Position(), {0, -11.4f});
    EXPECT_NEAR_POINT(root->GetInChildren<Sprite>()->Size(), {3, 21.8f});
    EXPECT_NEAR_POINT(root->GetInChildren<BoxCollider>()->Size(), {2, 21.8f});
}

TEST_F(FittingTest, AGridSkipsHiddenChildrenAndWithoutAColumnPlacesNothing) {
    const Ref<Node> grid = Build(R"(
GridLayoutManager: {cellSize: [3, 1], spacing: 0.5, padding: {top: 1}}
children: {Hidden: {active: false}, Cell: {copies: 7}})");
    const Ref<GridLayoutManager> manager = grid->Get<GridLayoutManager>();
    EXPECT_EQ(manager->UpdateGridLayout(), 3);
    EXPECT_NEAR_POINT(grid->Child(7)->LocalPosition(), {-3.5f, -4.5f});

    const Ref<Node> wide = Build(R"(
GridLayoutManager: {cellSize: [3, 1], spacing: [20, 0]}
children: {Cell: {copies: 2, at: [1, 2]}})");
    EXPECT_EQ(wide->Get<GridLayoutManager>()->UpdateGridLayout(), 0);
    EXPECT_NEAR_POINT(wide->Child(1)->LocalPosition(), {1, 2});
}

}  // namespace
