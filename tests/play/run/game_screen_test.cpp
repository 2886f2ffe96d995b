#include "play/run/game_screen.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "engine/ui/box.h"
#include "play/run/play_scene_test.h"

namespace {

using GameScreenTest = PlaySceneTest;

/// How far a corner of the view lies beyond the same corner of a thing on show.
struct Gaps {
    Vec2 topRight;
    Vec2 bottomLeft;
};

Gaps GapsOf(const std::string& path) {
    const Rect view = Camera::View();
    const Rect shown = Box::Of(*Scenes::Top().FindAllEndingIn(path).at(0)).WorldBounds();
    return {view.max - shown.max, shown.min - view.min};
}

// A taller screen shows more of the world below, never less of it across, and what the heads-up
// display holds to an edge stays as near that edge as on the screen the game was laid out for.
TEST_F(GameScreenTest, EveryShapeShowsTheWholeWidthAndTheHudKeepsToItsEdges) {
    const struct {
        int width, height;
        float viewHeight;
    } shapes[] = {{540, 960, 19.2f}, {540, 1170, 23.4f}};
    std::vector<Gaps> pause, buttons;
    for (const auto& shape : shapes) {
        SCOPED_TRACE(shape.height);
        Screen::Configure(shape.width, shape.height);
        Begin();
        const Rect view = Camera::View();
        EXPECT_NEAR_POINT(view.max, {GameScreen::Right, GameScreen::YSpawner});
        EXPECT_NEAR_POINT(view.min, {GameScreen::Left, GameScreen::YSpawner - shape.viewHeight});
        EXPECT_FLOAT_EQ(GameScreen::Bot(), view.min.y);
        pause.push_back(GapsOf("Hud/Pause"));
        buttons.push_back(GapsOf("Hud/Buttons"));
    }
    EXPECT_NEAR_POINT(pause[1].topRight, {pause[0].topRight.x, pause[0].topRight.y});
    EXPECT_NEAR_POINT(buttons[1].bottomLeft, {buttons[0].bottomLeft.x, buttons[0].bottomLeft.y});
    EXPECT_GT(pause[0].topRight.y, 0) << "inside the view";
    EXPECT_LT(pause[0].topRight.y, 1);
    EXPECT_GE(buttons[0].bottomLeft.y, 0);
    EXPECT_LT(buttons[0].bottomLeft.y, 1);
}

// The sky is all that stands between the view and black, so every map's must cover the view of
// the tallest screen the game takes.
TEST_F(SceneTest, EveryMapsSkyCoversTheTallestView) {
    Screen::Configure(540, 1242);
    const Rect view = GameScreen::Field();
    int maps = 0;
    for (const std::string& path : Resources::List("Datas/Maps")) {
        if (path.find("/Map-") == std::string::npos) continue;
        SCOPED_TRACE(path);
        ++maps;
        const Ref<Node> map = Spawn(path);
        const Ref<Sprite> sky = map->Find("Sky")->Get<Sprite>();
        const Affine toSky = sky->node->ToWorld().Inverse();
        const Rect area = sky->Bounds();
        for (const Vec2 corner :
             {view.min, view.max, Vec2{view.min.x, view.max.y}, Vec2{view.max.x, view.min.y}}) {
            EXPECT_TRUE(area.Contains(toSky.Point(corner))) << corner.x << ", " << corner.y;
        }
        map->Destroy();
        RunFrames();
    }
    EXPECT_GT(maps, 20);
}

}  // namespace
