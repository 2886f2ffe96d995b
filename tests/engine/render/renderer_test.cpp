/*
 * Builds small scenes from text or code, draws them, and checks the result in two ways: by the
 * colours captured at points of the world, and by the renderer's counters of draw calls, placed
 * pixels and painted views. The counters tell of the latest picture, and a capture is a picture
 * too, so they have to be read before the next one. Many cases turn on the atlas, which textures
 * are placed in when first drawn or preloaded, and which the end of a scene empties.
 */
#include "engine/render/renderer.h"

#include <chrono>
#include <cstring>
#include <deque>
#include <thread>

#include "engine/input/raw_input.h"
#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_frame.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "support/scene_test.h"

namespace {

class RendererTest : public SceneTest {
protected:
    // Closing after each test gives the next one a renderer that has drawn nothing and an atlas
    // with nothing in it.
    ~RendererTest() override { Renderer::Close(); }

    /// The colours at points of the world, each channel rounded to 0, 8 (half) or f.
    static std::string ColorsAt(const std::vector<Vec2>& points) {
        const Snapshot snapshot = Renderer::Capture();
        // A channel below 64 reads as 0, below 192 as 8, and otherwise as f, so small differences
        // in blending or rounding do not matter.
        const auto digit = [](int value) { return value < 64 ? '0' : (value < 192 ? '8' : 'f'); };
        std::string colors;
        for (const Vec2 point : points) {
            const Vec2 at = Screen::ToWindow(Camera::WorldToScreen(point));
            const Pixel pixel = snapshot.At(FloorToInt(at.x), FloorToInt(at.y));
            // Each colour is led by a space, and the first space is dropped at the end. The list
            // of points must not be empty, as substr(1) throws on an empty string.
            colors += {' ', digit(pixel.r), digit(pixel.g), digit(pixel.b)};
        }
        return colors.substr(1);
    }

    /// Top left, top right, bottom left and bottom right of the unit square round the origin.
    static std::string Quarters() {
        return ColorsAt({{-0.3f, 0.3f}, {0.3f, 0.3f}, {-0.3f, -0.3f}, {0.3f, -0.3f}});
    }

    // Gives the text of a one-unit sprite for use inside a larger node; `more` adds further fields
    // to it.
    static std::string Square(std::string_view color, std::string_view more = "") {
        return fmt::format("Sprite: {{sprite: ui/white, size: 1, color: '#{}', {}}}", color, more);
    }
};

class ClippedBoard : public DrawRoot, public DrawGroup {
public:
    bool IsInterface() const override { return true; }
    bool SortsApart() const override { return true; }
    std::optional<Rect> GroupClip() const override { return clip; }

    // Empty until a test sets it, and the board is then drawn whole.
    std::optional<Rect> clip;
};

// A one-unit picture with a texture of the largest size, of which a corner of 8 by 8 is drawn. One
// such texture takes so much of the atlas that a second does not fit beside it.
class Poster : public Drawable {
public:
    void Draw(Painter& painter) override {
        painter.DrawPart(texture, {0, 0, 8, 8}, Rect::Around({}, {1, 1}));
    }
    // Fills more than the 8 by 8 that are drawn, so the pixels next to the drawn part have the
    // same colour.
    void Fill(Pixel pixel) { texture.Write({0, 0, 16, 16}, std::vector(16 * 16, pixel)); }

    Texture texture{Texture::maxSide, Texture::maxSide};
};

/// Draws a texture that it does not own.
class Page : public Drawable {
public:
    void Draw(Painter& painter) override {
        painter.DrawPart(*texture, {0, 0, 8, 8}, Rect::Around({}, {1, 1}));
    }

    // Has to be set before the first draw, which follows it unchecked, and the texture has to
    // outlive the last one.
    const Texture* texture = nullptr;
};

class Cheats : public DeveloperTool {
public:
    void DrawOverlay() override {
        Overlay::BeginBox({10, 10}, {100, 60}, 2);
        Overlay::Toggle("Immortal", immortal);
        Overlay::EndBox();
    }

    // Changed by a tap on the toggle, which is how the test sees that the tap arrived.
    bool immortal = false;
};

/// Counts how often it is drawn.
class Tally : public Drawable {
public:
    void Draw(Painter&) override { ++draws; }

    int draws = 0;
};

// Scene text in the tests names ClippedBoard and Tally as components, so they have to be
// registered before it is built.
REGISTER_COMPONENT(ClippedBoard, Page, Tally);

TEST_F(RendererTest, EveryLookOfASpriteIsDrawn) {
    // Plain, the sprite shows red and green above blue and white, over a blue background. Offsets
    // wrap round, so -7.5 moves the picture by half, just as 0.5 would. Tiled at twice its width,
    // it has a seam in the middle, which swaps left and right. Grey turns blue to 000 because blue
    // weighs so little in brightness that it falls below 64.
    const std::pair<const char*, const char*> cases[] = {
        {"", "f00 0f0 00f fff"},
        {"flipX: true", "0f0 f00 fff 00f"},
        {"flipY: true", "00f fff f00 0f0"},
        {"color: '#ff00ff'", "f00 000 00f f0f"},
        {"alpha: 0.5", "808 088 00f 88f"},
        {"additive: true", "f0f 0ff 00f fff"},
        {"flash: 0.5", "f88 8f8 88f fff"},
        {"grey: 1", "888 888 000 fff"},
        {"shine: 0.2", "f88 0f0 00f fff"},
        {"uvOffset: [0.5, 0]", "0f0 f00 fff 00f"},
        {"uvOffset: [0, -7.5]", "00f fff f00 0f0"},
        {"uvTiling: [0.5, 1]", "f00 f00 00f 00f"},
        {"fill: 0.5", "f00 00f 00f 00f"},
        {"segments: 4, removedSegments: 1", "00f 0f0 00f fff"},
        {"size: [2, 1], mode: Tiled", "0f0 f00 fff 00f"},
        {"size: 0", "00f 00f 00f 00f"},
    };
    Build("Camera: {background: '#0000ff'}");
    for (const auto& [look, expected] : cases) {
        const auto node = Build(fmt::format("Sprite: {{sprite: test/shapes/quarters, {}}}", look));
        EXPECT_EQ(Quarters(), expected) << look;
        // Without this the looks would pile up at the same spot.
        node->DestroyNow();
    }
}

TEST_F(RendererTest, BordersKeepTheirSizeAndTrimmedSpritesTheirPivot) {
    Build("Sprite: {sprite: test/shapes/frame, size: [6, 2], mode: Sliced}");
    // The sprite spans x from -3 to 3 and y from -1 to 1. A point 0.1 inside an edge is on the red
    // border and one 0.3 inside is past it, on the long and the short side alike; x = 3.1 is
    // outside.
    EXPECT_EQ(ColorsAt({{2.7f, 0.7f}, {2.9f, 0}, {0, -0.9f}, {3.1f, 0}}), "00f f00 f00 000");

    // Its shape lies from (10, 0) to (30, 80); a clear pixel is kept round it.
    EXPECT_EQ(SpriteFrame::Find("test/shapes/post")->bounds, (Rect{{9, -1}, {31, 81}}));
    EXPECT_ANY_THROW(Build("Sprite: test/shapes/absent"));
    EXPECT_NE(TakeLog().find("there is no sprite"), std::string::npos);
}

TEST_F(RendererTest, OrderGoesBeforeDepthAndARootKeepsItsTreeOrder) {
    // With equal order the lower z lies on top, so red at -1 covers green at 0. The blue square
    // then wins by its order in spite of z 9.
    Build("{z: -1, " + Square("ff0000") + "}");
    Build(Square("00ff00"));
    EXPECT_EQ(ColorsAt({{}}), "f00");

    Build("{z: 9, " + Square("0000ff", "order: 1") + "}");
    EXPECT_EQ(ColorsAt({{}}), "00f");

    // The root's own order, 2, lifts its whole tree above the blue square. Inside it neither order
    // nor z counts: the later child covers the earlier, though it has -50 against 50.
    const auto root = Build("DrawRoot: {order: 2}");
    Build("{z: -5, " + Square("ffff00", "order: 50") + "}", root);
    Build(Square("00ffff", "order: -50"), root);
    EXPECT_EQ(ColorsAt({{}}), "0ff");
}

TEST_F(RendererTest, TheWorldShowsInsideABoardClippedAndFadedWithIt) {
    Build(Square("ff0000"));
    const auto board = Build("{ClippedBoard: {order: 10}, Tint: {}, " + Square("0000ff") + "}");
    EXPECT_EQ(Quarters(), "00f 00f 00f 00f");

    // The view is one unit wide round x = -0.5, so it covers the left half of the board and shows
    // the red world square there.
    Build("{at: [-0.5, 0], WorldView: {size: 1}}", board);
    EXPECT_EQ(Quarters(), "f00 00f f00 00f");

    board->Get<ClippedBoard>()->clip = Rect{{-1, 0}, {1, 1}};
    board->Get<Tint>()->color = Color::Rgb(0x808080);
    // The clip keeps the upper half, and the tint halves both the board's blue and the world's
    // red. The lower quarters are black although the red square reaches there: the world is shown
    // through the view alone.
    EXPECT_EQ(Quarters(), "800 008 000 000");
}

TEST_F(RendererTest, WhatAnOpaqueBoardHidesIsNotDrawnAtAll) {
    // Each look of a board over the whole view, and whether the world still shows beneath it.
    const std::pair<const char*, bool> cases[] = {
        {"Box: fill, Image: {sprite: test/shapes/quarters, mode: Stretch}", false},
        {"Box: fill, Image: {sprite: test/shapes/quarters, mode: Cover}", false},
        {"Box: fill, Image: {sprite: ui/white, color: '#070920'}", false},
        {"Box: fill, Image: {sprite: test/shapes/quarters, mode: Fit}", true},
        {"Box: fill, Image: {sprite: test/shapes/post, mode: Stretch}", true},
        {"Box: fill, Image: {sprite: ui/white, alpha: 0.99}", true},
        {"Box: fill, Image: {sprite: ui/white, additive: true}", true},
        {"Box: fill, Image: {sprite: ui/white, fill: 0.99}", true},
        {"Box: fill, Image: {sprite: ui/white, amount: 0.99}", true},
        {"Box: {anchor: fill, margin: [0, 0, 0, 2]}, Image: {sprite: ui/white}", true},
        {"Box: fill, angle: 1, Image: {sprite: ui/white}", true},
        {"Box: fill, Tint: {alpha: 0.99}, Image: {sprite: ui/white}", true},
    };
    const auto world = Node::Create("World")->Add<Tally>();
    for (const auto& [look, shows] : cases) {
        const auto board = Build(
            fmt::format("Canvas: {{}}\nchildren: {{Cover: {{{}}}, Above: {{Tally: {{}}}}}}", look));
        // The world's tally runs on through all cases, so it is compared with its count before the
        // draw. The one above the cover is new for each board, so it must stand at exactly 1.
        const int drawn = world->draws;
        Renderer::Draw();
        EXPECT_EQ(world->draws > drawn, shows) << look;
        // One view's worth of painting means that the cover was painted and nothing beneath it.
        if (!shows) EXPECT_NEAR(Renderer::ViewsPainted(), 1, 1e-3) << look;
        EXPECT_EQ(board->Find("Above")->Get<Tally>()->draws, 1) << look;
        board->DestroyNow();
    }
}

TEST_F(RendererTest, TenThousandMixedSpritesAreOneDrawCall) {
    const auto sprites = SpriteFrame::FindAll("fx");
    for (int index = 0; index < 10000; ++index) {
        const auto sprite = Node::Create("Shot")->Add<Sprite>();
        // The remainder needs at least one sprite in the list, or it divides by zero.
        sprite->sprite = sprites[index % sprites.size()];
        sprite->size = {0.1f, 0.1f};
        // Additive alternates and flash goes through 0, 0.5 and 1, so neighbours differ in sprite
        // and in material. None of these differences may end the batch.
        sprite->material = {.additive = index % 2 == 0, .flash = index % 3 / 2.f};
    }
    Renderer::Draw();
    EXPECT_EQ(Renderer::DrawCalls(), 1);
}

TEST_F(RendererTest, PicturesStayRightWhenTheAtlasOverflowsOrTheyAreRewritten) {
    const auto put = [](Vec2 position, Pixel pixel) {
        const auto poster = Node::Create("Poster")->Add<Poster>();
        poster->node->SetPosition(position);
        poster->Fill(pixel);
        return poster;
    };
    // Two textures of the largest size do not fit in the atlas together, so the picture has to be
    // split into two draw calls, with the first poster drawn before the second takes its room.
    const auto first = put({-2, 0}, {255, 0, 0, 255});
    const auto second = put({2, 0}, {0, 255, 0, 255});
    EXPECT_EQ(ColorsAt({{-2, 0}, {2, 0}}), "f00 0f0");
    EXPECT_EQ(Renderer::DrawCalls(), 2);

    first->node->DestroyNow();
    // The new pixels have to replace the green ones already placed, or the old colour would show.
    second->Fill({0, 0, 255, 255});
    EXPECT_EQ(ColorsAt({{-2, 0}, {2, 0}}), "000 00f");
}

TEST_F(RendererTest, ACopyAheadShowsInTheNextPictureUnderWhatWasWrittenSince) {
    // Preload refuses until something has been drawn, so an empty picture comes first.
    Renderer::Draw();
    const auto poster = Node::Create("Poster")->Add<Poster>();
    poster->Fill({255, 0, 0, 255});
    ASSERT_TRUE(Renderer::Preload(poster->texture));
    EXPECT_EQ(ColorsAt({{0, 0}}), "f00");
    EXPECT_EQ(Renderer::PlacedPixels(), 0) << "copied in ahead of the picture";

    // Green is copied in ahead and blue is written after it. The copy must not land on top of the
    // newer pixels, so the next picture shows blue.
    poster->Fill({0, 255, 0, 255});
    Renderer::CopyIn(poster->texture);
    poster->Fill({0, 0, 255, 255});
    EXPECT_EQ(ColorsAt({{0, 0}}), "00f");
    EXPECT_GT(Renderer::PlacedPixels(), 0) << "what was written since the copy, over it";
}

TEST_F(RendererTest, APreloadNeverEmptiesTheAtlasAndTheEndOfASceneDoes) {
    const Texture& small = SpriteFrame::Find("ui/white")->texture;
    EXPECT_FALSE(Renderer::Preload(small)) << "before anything is drawn";
    Renderer::Draw();

    EXPECT_TRUE(Renderer::Preload(small));
    const auto first = Node::Create("Poster")->Add<Poster>();
    const Texture second(Texture::maxSide, Texture::maxSide);
    EXPECT_TRUE(Renderer::Preload(first->texture));
    // A refusal leaves the atlas as it was. Emptying it to make room would cost the next frame the
    // textures already placed, which the count of 0 below rules out.
    EXPECT_FALSE(Renderer::Preload(second)) << "only one of the largest fits";
    Build(Square("fff"));
    Renderer::Draw();
    EXPECT_EQ(Renderer::PlacedPixels(), 0) << "both were in";

    Resources::Define("Scenes/Empty", "children: {}");
    // Loading a scene removes the nodes and empties the atlas. The white texture is then the one
    // thing to place, and there is room again for a texture of the largest size.
    Scenes::LoadNow("Empty");
    Build(Square("fff"));
    Renderer::Draw();
    EXPECT_EQ(Renderer::PlacedPixels(), Renderer::KeptPixels(small)) << "placed again";
    EXPECT_TRUE(Renderer::Preload(second));
}

TEST_F(RendererTest, PagesOfGlyphsFindRoomOnceThePreloadsHaveFilledTheirsAndMayGoInAhead) {
    Renderer::Draw();
    const auto draw = [](const Texture& texture) {
        Node::Create("Page")->Add<Page>()->texture = &texture;
    };
    constexpr int pageSide = 512;
    // A deque keeps its elements in place as it grows at the end, so the pointers held by the Page
    // nodes stay good.
    std::deque<Texture> preloaded;
    while (Renderer::Preload(preloaded.emplace_back(pageSide, pageSide))) continue;
    // The last one was refused, which ended the loop, so it is taken out and not drawn.
    preloaded.pop_back();
    EXPECT_GE(preloaded.size(), 25u);
    for (const Texture& texture : preloaded) draw(texture);

    // Three rows of seven are kept for what frames draw unannounced.
    std::deque<Texture> pages;
    for (int page = 0; page < 21; ++page) draw(pages.emplace_back(pageSide, pageSide));
    Renderer::Draw();
    // The sum is exact: had the atlas been emptied to make room, the preloaded textures would be
    // counted again as well.
    EXPECT_EQ(Renderer::PlacedPixels(), 21 * Renderer::KeptPixels(pages[0]))
        << "the pages, and nothing placed again";
    Renderer::Draw();
    EXPECT_EQ(Renderer::PlacedPixels(), 0);

    Texture& written = pages.back();
    written.Write({0, 0, 16, 16}, std::vector(16 * 16, Pixel{255, 255, 255, 255}));
    Renderer::CopyIn(written);
    Renderer::Draw();
    EXPECT_EQ(Renderer::PlacedPixels(), 0) << "copied in ahead of the frame";
    // This part is written after the copy and not copied in, so it is left for the draw to place.
    written.Write({16, 0, 16, 16}, std::vector(16 * 16, Pixel{255, 255, 255, 255}));
    Renderer::Draw();
    EXPECT_GT(Renderer::PlacedPixels(), 0) << "what was written since goes in as it is drawn";
}

TEST_F(RendererTest, ALargePictureIsDrawnFromATextureOfItsOwnThatMayFillABandAtATime) {
    const Texture& large = SpriteFrame::Find("test/shapes/large-quarters")->texture;
    ASSERT_TRUE(large.IsLarge());
    Renderer::Draw();
    int bands = 0;
    // The limit is a running total: 10,000 pixels, then 20,000, and so on, with each call carrying
    // on from the last. More than ten bands means a picture of over 110,000 pixels.
    for (int64_t pixels = 10'000; pixels < Renderer::KeptPixels(large); pixels += 10'000) {
        ASSERT_TRUE(Renderer::Preload(large, pixels));
        ++bands;
    }
    // Without a limit the call places whatever is left.
    ASSERT_TRUE(Renderer::Preload(large));
    EXPECT_GT(bands, 10);

    // The orders put the large picture between two squares that share the atlas. It has a texture
    // of its own, so the batches are square, picture, square, which makes three.
    const auto show = [] {
        Build("{at: [-3, 0], Sprite: {sprite: ui/white, order: 0}}");
        Build("Sprite: {sprite: test/shapes/large-quarters, size: 1, order: 1}");
        Build("{at: [3, 0], Sprite: {sprite: ui/white, order: 2}}");
        return Renderer::Capture();
    };
    const int64_t white = Renderer::KeptPixels(SpriteFrame::Find("ui/white")->texture);
    const Snapshot banded = show();
    EXPECT_EQ(Renderer::PlacedPixels(), white) << "the squares' white alone: the picture was in";
    EXPECT_EQ(Renderer::DrawCalls(), 3) << "the picture between the squares ends a batch";
    // Has to come after the counters are read, since Quarters() captures another picture.
    EXPECT_EQ(Quarters(), "f00 0f0 00f fff");

    Resources::Define("Scenes/Empty", "children: {}");
    Scenes::LoadNow("Empty");
    const Snapshot whole = show();
    EXPECT_EQ(Renderer::PlacedPixels(), white + Renderer::KeptPixels(large))
        << "the end of a scene lets go of it";
    // Stops the test if the sizes differ, so that memcmp cannot read past the shorter picture.
    ASSERT_EQ(whole.pixels.size(), banded.pixels.size());
    EXPECT_EQ(
        std::memcmp(whole.pixels.data(), banded.pixels.data(), whole.pixels.size() * sizeof(Pixel)),
        0)
        << "placed whole where it is first drawn, it looks the same";
}

TEST_F(RendererTest, PicturesReadAheadOnAnotherThreadOrLetGoLookTheSameWhenDrawn) {
    const std::vector<const Texture*> textures = {
        &SpriteFrame::Find("test/shapes/quarters")->texture,
        &SpriteFrame::Find("test/shapes/large-quarters")->texture};
    const auto show = [] {
        Build("Sprite: {sprite: test/shapes/quarters}");
        Build("{at: [0, -5], Sprite: {sprite: test/shapes/large-quarters}}");
        return Renderer::Capture();
    };
    // The reference picture, taken with nothing read ahead.
    const Snapshot readWhenDrawn = show();
    Resources::Define("Scenes/Empty", "children: {}");
    for (const bool letGo : {false, true}) {
        // It also removes the sprites of the last picture, so each one is drawn from the same two
        // nodes.
        Scenes::LoadNow("Empty");  // which empties the atlas
        for (const Texture* texture : textures) texture->ReadAhead();
        // The pause gives the other thread time to work, but the outcome may not hang on it: the
        // picture has to be the same however far the reading got.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // mostly unpacked by then
        for (const Texture* texture : textures) {
            if (letGo) texture->DropReadAhead();
        }
        const Snapshot shown = show();
        ASSERT_EQ(shown.pixels.size(), readWhenDrawn.pixels.size());
        EXPECT_EQ(std::memcmp(shown.pixels.data(), readWhenDrawn.pixels.data(),
                              shown.pixels.size() * sizeof(Pixel)),
                  0)
            << (letGo ? "let go of, then read when drawn" : "read ahead");
    }
}

TEST_F(RendererTest, BakedPicturesKeepTheDetailTheWindowShowsAndOthersKeepAll) {
    const Texture& shared = SpriteFrame::Find("test/shapes/quarters")->texture;
    const Texture& large = SpriteFrame::Find("test/shapes/large-quarters")->texture;
    Build("Sprite: {sprite: test/shapes/quarters}");
    Build("{at: [0, -5], Sprite: {sprite: test/shapes/large-quarters}}");
    const auto page = Node::Create("Page")->Add<Poster>();  // as a glyph page is
    page->node->SetPosition({0, 4});
    page->Fill({255, 255, 255, 255});
    // Widened before multiplying, so that the product is worked out in 64 bits.
    const int64_t pagePixels = int64_t{Texture::maxSide} * Texture::maxSide;
    const int64_t sharedPixels = int64_t{shared.Width()} * shared.Height();
    const int64_t largePixels = int64_t{large.Width()} * large.Height();

    // Both pictures are baked a texel to a field pixel: a 540-wide window shows half their sides.
    const struct {
        int width, height, sizeMultiplier;
        int64_t placed;
    } windows[] = {
        {540, 960, 1, pagePixels + (sharedPixels + largePixels) / 4},
        {540, 960, 1, 0},
        {1080, 1920, 1, pagePixels + sharedPixels + largePixels},
        {1080, 1920, 1, 0},
        {540, 960, 1, pagePixels + (sharedPixels + largePixels) / 4},
        {540, 960, 2, pagePixels + sharedPixels + largePixels},
    };
    for (const auto& window : windows) {
        Screen::Configure(window.width, window.height);
        const Snapshot shown = Renderer::Capture(window.sizeMultiplier);
        const std::string size =
            fmt::format("{}x{} at {}", window.width, window.height, window.sizeMultiplier);
        // Read before the colours below are checked, as they capture pictures of their own.
        EXPECT_EQ(Renderer::PlacedPixels(), window.placed) << size;
        EXPECT_EQ(shown.width, window.width * window.sizeMultiplier) << size;
        // ColorsAt captures without a multiplier, so it would not look at the doubled picture.
        if (window.sizeMultiplier == 1) {
            // Either side of the middle, a few field pixels off it, and the quarters' corners.
            EXPECT_EQ(ColorsAt({{-0.03f, 0.3f},
                                {0.03f, 0.3f},
                                {-0.3f, -0.03f},
                                {0.3f, -0.03f},
                                {-0.03f, -4.7f},
                                {0.03f, -4.7f},
                                {0, 4}}),
                      "f00 0f0 00f fff f00 0f0 fff")
                << size;
            EXPECT_EQ(Quarters(), "f00 0f0 00f fff") << size;
        }
    }
    Screen::Configure(540, 960);
}

TEST_F(RendererTest, TheViewFitsAnyWindowAtAnyResolution) {
    Screen::Configure(540, 1170);
    // The width stays 10.8 and the height follows the window: 10.8 * 1170 / 540 = 23.4.
    EXPECT_NEAR_POINT(Camera::View().Size(), {10.8f, 23.4f});

    Screen::Configure(1200, 960);
    Screen::SetWindowSize({600, 480});
    Screen::SetResolutionScale(0.5f);
    Build("{at: [1, 0], Camera: {background: '#ffffff'}}");
    Build("Sprite: {sprite: test/shapes/quarters}");
    // The window is 480 high for 19.2 units, or 25 pixels a unit, so the 10.8 wide field takes 270
    // of its 600 pixels and starts at (600 - 270) / 2 = 165. With the camera at x = 1 that edge is
    // 1 - 5.4 = -4.4.
    EXPECT_NEAR_POINT(Camera::ScreenToWorld(Screen::FromWindow({165, 0})), {-4.4f, 9.6f});
    EXPECT_EQ(Quarters(), "f00 0f0 00f fff");
    // The field ends at 1 + 5.4 = 6.4, so 6.2 shows the white background and 6.6 the black bar
    // beside it.
    EXPECT_EQ(ColorsAt({{6.2f, 9.4f}, {6.6f, 0}}), "fff 000");
}

TEST_F(RendererTest, TheOverlayTakesTapsWithoutBeingDrawn) {
    const auto cheats = Node::Create("Cheats")->Add<Cheats>();
    RunFrames(2);
    // The point lies inside the box, which runs from (10, 10) to (110, 70).
    RawInput::FingerDown(0, Screen::FromWindow({50, 50}));
    RawInput::FingerUp(0);
    // The finger went down and up before a frame, and its phases come one a frame, so the tap
    // needs several frames to complete. None of them draws a picture.
    RunFrames(3);
    EXPECT_TRUE(cheats->immortal);
}

}  // namespace
