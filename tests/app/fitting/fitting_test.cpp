/*
 * On a view 24 units high, anchored nodes move from 9 to 11.4 and so end 0.6 from the edge at 12.
 * The corner's x stays as it was.
 */
#include "app/fitting/camera_scaler.h"
#include "engine/render/screen.h"
#include "support/scene_test.h"

namespace {

using FittingTest = SceneTest;

TEST_F(FittingTest, OnATallScreenThingsKeepToTheirEdges) {
    Screen::Configure(540, 1200);
    EXPECT_NEAR_POINT(CameraScaler::size(), {10.8f, 24});
    const Ref<Node> root = Build(R"(
children:
  Corner: {at: [-5, 9], UIObjectAnchors: TopLeft}
  Foot: {at: [0, -9], UIObjectAnchors: Bottom})");
    RunFrames();
    EXPECT_NEAR_POINT(root->Find("Corner")->Position(), {-5, 11.4f});
    EXPECT_NEAR_POINT(root->Find("Foot")->Position(), {0, -11.4f});
}

}  // namespace
