#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/text/rich_text.h"

struct SpriteFrame;

enum class TextAlign { Left, Center, Right };

/// Shaped and wrapped text. Everything is measured in font sizes, so one layout serves at any
/// size; (0, 0) is the top left of the text and y points up. Needs no GL context.
struct TextLayout {
    static constexpr float unbounded = std::numeric_limits<float>::infinity();

    struct Options {
        float wrapWidth = unbounded;
        /// Whether a word longer than a line is broken or sticks out.
        bool breaksWords = false;
        /// Of the lines among themselves.
        TextAlign align = TextAlign::Left;
        float letterSpacing = 0;
        float lineSpacing = 1;
    };

    /// A shape of a font, an inline sprite or, with neither, a blank.
    struct Glyph {
        Vec2 pen;  // on the baseline
        float advance = 0;
        RichText::Style style;
        int character = 0;
        bool isRightToLeft = false;
        int face = -1;  // see FontStore
        uint32_t shape = 0;
        const SpriteFrame* sprite = nullptr;

        Rect SpriteArea() const;
    };

    struct Line {
        int firstCharacter = 0;
        Vec2 start;  // on the baseline
    };

    static TextLayout Shape(const RichText& text, const Options& options);

    /// The point on the baseline that follows the first `characters` characters.
    Vec2 Caret(int characters) const;

    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    Vec2 size;
    /// Characters that no installed font has.
    int missingGlyphs = 0;
};

/// A layout and the share of the full font size at which to show it.
struct FittedText {
    /// The largest size, down to `smallestScale`, at which `text` fits `room` (in font sizes).
    /// `options.wrapWidth` is chosen here.
    static FittedText Fit(const RichText& text, TextLayout::Options options, Vec2 room, bool wraps,
                          float smallestScale);
    /// Whether `room` (in font sizes) is high enough for two lines at full size.
    static bool HoldsTwoLines(Vec2 room, float lineSpacing);

    TextLayout layout;
    float scale = 1;
    bool overflows = false;
};
