/*
 * Builds small scenes from indented text under a canvas and checks where the layout puts their
 * boxes, in canvas units from the centre, with y pointing up. Show replaces the fixture's canvas,
 * and the lookups by path go through it. The expected figures fit a canvas of 1080 by 1920, with
 * 100 canvas units to one unit of Position.
 */
#include "engine/ui/layout.h"

#include "support/scene_test.h"

namespace {

/// Stands in for a wrapping text: always the same area.
struct Paragraph : Component, BoxContent {
    float NaturalWidth() override { return area / 10; }
    // Counts the requests for a height, so that a test can see whether a layout at rest still
    // measures.
    float NaturalHeight(float width) override { return ++measured, area / width; }

    float area = 4000;
    int measured = 0;
};
REGISTER_COMPONENT(Paragraph);

class LayoutTest : public SceneTest {
protected:
    void Show(const std::string& children) { canvas = Build("Canvas:\nchildren:" + children); }
    Box& BoxAt(std::string_view path) { return Box::Of(*canvas->Find(path)); }
    void ExpectRect(std::string_view path, Vec2 min, Vec2 max) {
        const Rect bounds = BoxAt(path).BoundsIn(*canvas);
        SCOPED_TRACE(path);
        EXPECT_NEAR_POINT(bounds.min, (min));
        EXPECT_NEAR_POINT(bounds.max, (max));
    }

    Ref<Node> canvas;
};

TEST_F(LayoutTest, BoxesKeepToTheirAnchorsAndFollowAResize) {
    Show(R"(
  Panel:
    Box: {anchor: fill, margin: [40, 60]}
    children:
      Plain:
        children:
          Corner: {Box: {anchor: top-right, size: [100, 50]}, at: [-10, -10]}
      Foot: {Box: {anchor: fill-bottom, size: [auto, 80], margin: 20}})");
    // Panel's top right corner lies at (540 - 40, 960 - 60) = (500, 900). Corner hangs 10 inside
    // it, at (490, 890).
    EXPECT_NEAR_POINT(canvas->Find("Panel/Plain/Corner")->Position(), {4.9f, 8.9f});
    ExpectRect("Panel/Foot", {-480, -880}, {480, -800});

    BoxAt("Panel").SetAnchor({{0, 0}, {0.5f, 0.5f}});
    ExpectRect("Panel/Plain/Corner", {-110, -60}, {-10, -10});
}

TEST_F(LayoutTest, ReparentingKeepsTheWorldPlaceWhateverTheAnchor) {
    Show(R"(
  Small: {Box: {size: 200}, children: {Card: {Box: {anchor: top-left, size: 50}}}})");
    canvas->Find("Small/Card")->SetParent(canvas);
    RunFrames();
    ExpectRect("Card", {-100, 50}, {-50, 100});
}

TEST_F(LayoutTest, ARowSharesSpareWidthByWeightAndClosesUpOverHiddenChildren) {
    Show(R"(
  Tabs:
    Box: {size: [420, 100]}
    Row: {spacing: 10}
    children:
      Fixed: {Box: {size: [100, 20]}}
      One: {Box: {anchor: fill-y, weight: 1}}
      Two: {Box: {anchor: fill-y, weight: 2}}
      Badge: {Box: {anchor: top-left, size: 10, loose: true}})");
    // The spare width is 420 - 100 - 2 * 10 = 300, so One gets 100 and Two 200. Badge is loose and
    // takes neither a share nor a gap.
    ExpectRect("Tabs/Two", {10, -50}, {210, 50});
    canvas->Find("Tabs/Fixed")->SetActive(false);
    BoxAt("Tabs/Two").SetWeight(1);
    ExpectRect("Tabs/One", {-210, -50}, {-5, 50});
    ExpectRect("Tabs/Badge", {-210, 40}, {-200, 50});
}

TEST_F(LayoutTest, NestedLayoutsGrowWithTheirContentAndMeasureNothingAtRest) {
    Show(R"(
  List:
    Box: {anchor: top, size: [220, auto]}
    Column: {spacing: 0, padding: 10}
    children:
      Text: {Box: fill-x, Paragraph: {}}
      Cards:
        Box: fill-x
        Grid: {cell: 90, spacing: 20}
        children: {Card: {Box: {}, copies: 2}})");
    // Text is 4000 / 200 = 20 high and the row of cards 90. With the padding of 10 above and below
    // that makes 130, down from 960.
    ExpectRect("List", {-110, 830}, {110, 960});

    const Ref<Node> third = canvas->Find("List/Cards/Card")->Clone(canvas->Find("List/Cards"));
    const Ref<Paragraph> text = canvas->GetInChildren<Paragraph>();
    text->area *= 2;
    Box::Of(*text->node).Invalidate();
    RunFrames();
    // Text is now 40 high and the clone opens a second row, so its centre lies at 960 - 10 - 40 -
    // 90 - 20 - 45 = 755.
    EXPECT_NEAR_POINT(third->Position(), {-0.55f, 7.55f});

    const int measured = text->measured;
    RunFrames(3);
    EXPECT_EQ(text->measured, measured);

    // Once the grid is disabled, hiding a card must not close the gap.
    canvas->GetInChildren<Grid>()->SetEnabled(false);
    canvas->Find("List/Cards/Card")->SetActive(false);
    RunFrames();
    EXPECT_NEAR_POINT(third->Position(), {-0.55f, 7.55f});
}

TEST_F(LayoutTest, AGridCentresAShortLastRowOnlyWhenAskedTo) {
    for (const auto& [centred, fourthLeft] : {std::pair{false, -150.f}, {true, -100.f}}) {
        SCOPED_TRACE(centred);
        Show(R"(
  Cards:
    Box: {size: [300, auto]}
    Grid: {cell: 100, spacing: 0, centerLastRow: )" +
             std::string(centred ? "true" : "false") + R"(}
    children: {Card: {Box: {}, copies: 5}})");
        const auto left = [&](int index) {
            return Box::Of(*canvas->Find("Cards")->Children().at(index)).BoundsIn(*canvas).min.x;
        };
        EXPECT_NEAR(left(0), -150, 0.01);
        // Two cards in three columns leave one cell spare; centring shifts the row by half of it.
        EXPECT_NEAR(left(3), fourthLeft, 0.01);
        EXPECT_NEAR(left(4), fourthLeft + 100, 0.01);
    }
}

}  // namespace
