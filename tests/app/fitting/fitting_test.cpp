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

}  // namespace
