/*
 * Checks the shaping of text into glyphs and lines, and the fitting of text into a room. Shape
 * parses markup and lays it out, while Fit takes plain text and looks for a layout and scale that
 * suit the room. Widths are in ems of the base size, so a space of 0.5em adds 0.5.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

namespace {

TextLayout Shape(std::string_view markup, TextLayout::Options options = {}) {
    return TextLayout::Shape(RichText::Parse(markup, 40), options);
}

FittedText Fit(std::string_view text, Vec2 room, bool wraps = true) {
    return FittedText::Fit(RichText::Plain(text), {}, room, wraps, 0.5f);
}

}  // namespace

TEST(TextLayout, EveryScriptHasGlyphsAndTheSameLineHeight) {
    for (const char* text : {"Œuvre ș ț ı İ č ř đ", "Tiếng Việt ở đây", "Русский", "العربية",
                             "ภาษาไทย", "日本語のかな", "한국어", "简体中文", "× … • →"}) {
        const TextLayout layout = Shape(text);
        EXPECT_EQ(layout.missingGlyphs, 0) << text;
        // Scripts may draw on different fonts, but a label must not change height with its
        // language.
        EXPECT_EQ(layout.size.y, Shape("A").size.y) << text;
    }
}

TEST(TextLayout, ArabicJoinsAndRunsRightToLeft) {
    const TextLayout layout = Shape("للل");
    // Glyphs are stored from left to right, so the last one belongs to character 0. The same
    // letter takes different shapes at the two ends of the word.
    EXPECT_EQ(layout.glyphs.back().character, 0);
    EXPECT_NE(layout.glyphs.front().shape, layout.glyphs.back().shape);
    EXPECT_LT(layout.Caret(2).x, layout.Caret(1).x);
}

TEST(TextLayout, WrapsScriptsWithoutBlanksButKeepsAnInsetWithItsNumber) {
    for (const char* text : {"กำลังตรวจหาการอัปเดตของเกม", "アップデートを確認しています"}) {
        EXPECT_LE(Shape(text, {.wrapWidth = 6}).size.x, 6) << text;
    }
    // The inset offers no place to break, so the number stays beside it on one line.
    EXPECT_EQ(Shape("<space=1em>500", {.wrapWidth = 2}).lines.size(), 1u);
}

TEST(TextLayout, TagsTakeRoom) {
    const Vec2 plain = Shape("88").size;
    EXPECT_NEAR(Shape("<size=80>88").size.x, plain.x * 2, 0.01f);
    EXPECT_NEAR(Shape("<size=80>88").size.y, plain.y * 2, 0.01f);
    EXPECT_NEAR(Shape("8<space=0.5em>8").size.x, plain.x + 0.5f, 0.02f);
}

TEST(FittedText, WrapsFirstThenShrinksThenOverflows) {
    const char* text = "Destroy every enemy";
    // A room of exactly the natural size must neither wrap nor shrink the text, so the comparison
    // may not fail on rounding.
    const FittedText exact = Fit(text, Shape(text).size);
    EXPECT_EQ(exact.scale, 1);
    EXPECT_EQ(exact.layout.lines.size(), 1u);

    const FittedText wrapped = Fit(text, {7, 3});
    EXPECT_EQ(wrapped.scale, 1);
    EXPECT_EQ(wrapped.layout.lines.size(), 2u);

    // The room is too low for a second line at full size, so with or without wrapping the text
    // shrinks until it is 7 wide.
    for (const bool wraps : {false, true}) {
        const FittedText shrunk = Fit(text, {7, 1.2f}, wraps);
        EXPECT_NEAR(shrunk.layout.size.x * shrunk.scale, 7, 0.05f);
        EXPECT_FALSE(shrunk.overflows);
    }

    EXPECT_TRUE(Fit(text, {2, 1}).overflows);
    // A negative width or no height at all has to end in a plain overflow.
    EXPECT_TRUE(Fit(text, {-5, 0}).overflows);
    EXPECT_FALSE(Fit("Donaudampfschifffahrt", {3, 9}).overflows);
    EXPECT_FALSE(Fit("", {1, 1}).overflows);
}
