#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/color.h"

class Painter;
struct TextLayout;

struct TextInk {
    /// Colour tags replace all of it but its alpha.
    Color color;
    Color edgeColor = Color::Rgb(0x060c22);
    float edge = 0.085f;  // in font sizes
    int visibleCharacters = std::numeric_limits<int>::max();
};

/// `topLeft` and `fontSize` are in the painter's local units.
void DrawText(Painter& painter, const TextLayout& layout, Vec2 topLeft, float fontSize,
              const TextInk& ink);
/// Draws the glyphs that `DrawText` would use at `screenPixels` a font size, so that the frame
/// that first shows them need not, but no more than about `mostGlyphs`. Answers how many it drew.
/// Drawing ahead stops short of filling the glyph pages, which would empty them in the middle of
/// play.
int PrepareText(const TextLayout& layout, float screenPixels, const TextInk& ink,
                int mostGlyphs = std::numeric_limits<int>::max());
/// Copies the pages of the glyphs prepared since the last call into the atlas, so that the frame
/// that first shows them need not, and a page started ahead for the glyphs after them: once a
/// frame, after all that it prepares, and in idle frames.
void CopyGlyphsIn();
/// Lets go of every glyph drawn, for when the words on show change all at once: what a language
/// left would otherwise crowd out the next.
void ForgetGlyphs();
/// Glyphs that `DrawText` had to draw itself, since the start: what first uses of text cost the
/// frames that show them.
int64_t GlyphsDrawnOnShow();
