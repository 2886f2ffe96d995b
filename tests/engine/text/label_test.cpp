/*
 * Checks how a Label fits, measures and draws its text. Most tests build a node from a short text,
 * change the box or the label, and read back sizes, font size or flags. Sizes are in pixels where
 * the label has a Box and in world units where it has none. The drawing test counts pixels of a
 * captured picture, and the last one compares glyphs prepared in one go with those prepared in
 * shares.
 */
#include "engine/text/label.h"

#include "engine/render/renderer.h"
#include "support/scene_test.h"

using LabelTest = SceneTest;

TEST_F(LabelTest, AnAutoBoxFollowsTheTextAndNeverShrinksIt) {
    const auto node = Build("{Box: {size: auto}, Label: {text: Gold, spacing: 3}}");
    const auto label = node->Get<Label>();
    const float narrow = node->Get<Box>()->Size().x;

    label->SetText("Gold for <size=60>every</size> pilot");
    EXPECT_GT(node->Get<Box>()->Size().x, narrow * 3);
    // The tallest letters set the height of the line: 60 times 1.2 is 72 pixels, although the
    // label's own size is 40.
    EXPECT_NEAR(node->Get<Box>()->Size().y, 60 * 1.2f, 0.1f);
    EXPECT_EQ(label->ShownFontSize(), 40);

    // The text is more than three times as wide as narrow, so at twice that width it has to wrap.
    // The box grows past one line instead of the font getting smaller.
    node->Get<Box>()->SetWidth(narrow * 2);
    EXPECT_GT(node->Get<Box>()->Size().y, 100);
    EXPECT_EQ(label->ShownFontSize(), 40);
}

TEST_F(LabelTest, RefitsWhenItsBoxChanges) {
    // A minSize of 40 equals the label's default size and so forbids shrinking. The word has no
    // blank to wrap at, which leaves overflow as the outcome.
    for (const bool mayShrink : {true, false}) {
        const auto node =
            Build("{Box: {size: [400, 50]}, Label: {text: Einstellungen, align: Right" +
                  std::string(mayShrink ? "" : ", minSize: 40") + "}}");
        const auto label = node->Get<Label>();
        // The box is centred on its node, so 400 pixels of width put the right edge at 200.
        EXPECT_NEAR(label->TextBounds().max.x, 200, 0.01f);

        node->Get<Box>()->SetWidth(200);
        EXPECT_EQ(label->Overflows(), !mayShrink);
        if (mayShrink) EXPECT_NEAR(label->TextBounds().Size().x, 200, 1);
    }
}

TEST_F(LabelTest, TellsATextWrappedInABoxOfOneLine) {
    // Two lines of 56 need 134 pixels, their air included; into 128 they squeeze.
    struct Case {
        float width;  // a share of the text's on one line
        float height;
        bool wraps;
        bool wrapsInALowBox;
    };
    // At 0.7 of its natural width the text needs a second line. At 1.1 it fits on one, so the low
    // height does not matter even where wrapping is on.
    for (const auto& [width, height, wraps, wrapsInALowBox] : {
             Case{0.7f, 128, true, true},
             Case{0.7f, 140, true, false},
             Case{0.7f, 128, false, false},  // shrinks on one line
             Case{1.1f, 128, true, false},
         }) {
        const auto node =
            Build("{Box: {size: [100, 100]}, Label: {text: Treasure chest, size: 56, wrap: " +
                  std::string(wraps ? "true" : "false") + "}}");
        const auto label = node->Get<Label>();
        // The width depends on the font's measures, so the box gets its real size only after the
        // label can tell its natural width.
        node->Get<Box>()->SetSize({label->NaturalWidth() * width, height});
        EXPECT_EQ(label->WrapsInALowBox(), wrapsInALowBox)
            << width << " " << height << " " << wraps;
    }
}

TEST_F(LabelTest, InTheWorldAHundredPixelsAreAUnit) {
    const auto label = Build("Label: {text: '<sprite name=gold_icon>25', size: 100}")->Get<Label>();
    // One line at size 100 is 120 pixels high, which is 1.2 units.
    EXPECT_NEAR(label->TextBounds().Size().y, 1.2f, 0.01f);
    EXPECT_NEAR_POINT(label->TextBounds().Center(), {0, 0});
    EXPECT_EQ(label->Words(), "25");
    const auto digits = Build("Label: {text: '25', size: 100}")->Get<Label>();
    EXPECT_GT(label->TextBounds().Size().x, digits->TextBounds().Size().x + 0.5f)
        << "the coin stands before the digits";
}

TEST_F(LabelTest, DrawsTaggedLettersInsideADarkEdgeUpToTheVisibleCount) {
    Build("Camera: {background: white}");
    const auto label =
        Build("Label: {text: '<color=#00FF00>I</color>I', size: 300, color: blue}")->Get<Label>();
    // Each count captures the picture anew, so a change to the label shows in the next count.
    const auto count = [](auto isWanted) {
        return std::ranges::count_if(Renderer::Capture().pixels, isWanted);
    };
    const auto isGreen = [](Pixel pixel) { return pixel.g > 250 && pixel.b < 5; };
    const auto isBlue = [](Pixel pixel) { return pixel.b > 250 && pixel.g < 5; };
    // The white ground is high in both channels and each letter is high in one, so pixels low in
    // both belong to the dark edge.
    EXPECT_GT(count([](Pixel pixel) { return pixel.g < 20 && pixel.b < 40; }), 1000);
    EXPECT_GT(count(isBlue), 1000);

    // Tags do not count as characters: the first one shown is the green letter, and the blue one
    // disappears.
    label->visibleCharacters = 1;
    EXPECT_GT(count(isGreen), 1000);
    EXPECT_EQ(count(isBlue), 0);
}

TEST_F(LabelTest, GlyphsDrawnAheadAShareAtATimeAreTheGlyphsDrawnAtOnce) {
    constexpr std::string_view text = "Glyphs drawn ahead";
    constexpr float screenPixels = 1;
    const auto label = [&](int size) {
        return Build(fmt::format("Label: {{size: {}, edge: 0.2}}", size))->Get<Label>();
    };
    const int atOnce = label(120)->PrepareGlyphsAhead(text, screenPixels);
    // The text has 12 different letters, so a count above 15 needs their edges too.
    EXPECT_GT(atOnce, 15) << "each letter once, and its edge";

    const auto inShares = label(60);
    int drawn = 0;
    // The bound ends the loop even if no call returns 0. A call that draws nothing means all
    // glyphs are ready.
    for (int share = 0; share < atOnce; ++share) {
        // With a share of 5, two letters and their edges make 4 and a third pair brings it to 6,
        // because a pair is not split.
        const int now = inShares->PrepareGlyphsAhead(text, screenPixels, 5);
        EXPECT_LE(now, 6) << "a letter and its edge go together";
        if (now == 0) break;
        drawn += now;
    }
    EXPECT_EQ(drawn, atOnce);
}
