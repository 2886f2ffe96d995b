#pragma once

#include <optional>
#include <string>

#include "engine/render/drawable.h"
#include "engine/text/draw_text.h"
#include "engine/text/text_layout.h"
#include "engine/ui/box.h"

enum class TextVAlign { Top, Middle, Bottom };

/// Rich text (see `RichText`): on a canvas in its node's box, in the world round its node. Text too
/// long for its room wraps, then shrinks. Measures are pixels, in the world too.
///
/// Nothing is shaped until it is drawn or measured, and then only after a change.
class Label : public Drawable, public BoxContent {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void OnFieldAnimated() override;
    void Draw(Painter& painter) override;
    /// Draws its glyphs ahead of the frame that first shows it, as a picture of `pixelsPerUnit`
    /// screen pixels to a world unit would need them.
    void PrepareGlyphs(float pixelsPerUnit);
    /// For a label that is not shown yet, such as one in a template: draws ahead the glyphs that
    /// `shown` will need in it at its full size, `screenPixels` to a pixel, about `mostGlyphs` at
    /// the most. Answers how many it drew.
    int PrepareGlyphsAhead(std::string_view shown, float screenPixels,
                           int mostGlyphs = std::numeric_limits<int>::max()) const;

    const std::string& Text() const { return text; }
    void SetText(std::string value);
    float FontSize() const { return size; }
    void SetAlign(TextAlign value);
    /// Off for what a player wrote, so that tags in it show as they stand.
    void SetRich(bool value);

    /// At full size, with no line broken.
    float NaturalWidth() override;
    /// At full size.
    float NaturalHeight(float width) override;

    /// The text as a reader sees it: no tags and no sprites.
    std::string Words();
    /// Too large for its room even at the smallest size.
    bool Overflows() { return Fitted().overflows; }
    /// Wrapped in a box too low for two lines at full size, where it shows small on many lines
    /// instead of large on one.
    bool WrapsInALowBox();
    /// The font size after shrinking.
    float ShownFontSize() { return size * Fitted().scale; }
    /// What the letters cover, in the node's space.
    Rect TextBounds();
    /// Where a caret after that many characters stands, in the node's space.
    Rect CaretBounds(int characters);

    Color color;
    Color edgeColor = TextInk().edgeColor;
    /// The width of the dark edge, in font sizes.
    float edge = TextInk().edge;
    /// For typing a text out without its lines jumping; negative shows all.
    int visibleCharacters = -1;
    /// Drawn after that many characters.
    std::optional<int> caret;

private:
    void Invalidate();
    const RichText& Parsed();
    const FittedText& Fitted();
    TextLayout::Options Options() const;
    /// The room it has, in its units.
    Vec2 Room() const;
    /// `text` at the largest size at which it fits `space`.
    FittedText Fit(const RichText& text, Vec2 space) const;
    /// Local units to a pixel.
    float Unit() const;
    Rect Area() const;

    std::string text;
    float size = 40;
    /// How far the text may shrink; by default to half. At the font size it never does.
    std::optional<float> minSize;
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    bool wrap = true;
    bool rich = true;
    float spacing = 0;  // between letters
    float lineSpacing = 1;
    /// The room of a label in the world, and the most that an `auto` box grows to; 0 is no limit.
    Vec2 room;

    std::optional<RichText> parsed;
    float parsedSize = 0;
    std::optional<FittedText> fitted;
    Vec2 fittedRoom;
};
