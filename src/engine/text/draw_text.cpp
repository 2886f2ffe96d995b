#include "engine/text/draw_text.h"

#include "engine/render/painter.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace {

// The face is bold already; <b> thickens it by this many font sizes on every side.
constexpr float boldSpread = 0.018f;
/// Of the glyph pages, what drawing ahead may fill; the rest is for text that no one foresaw.
constexpr size_t mostPagesAhead = 8;

int64_t drawnOnShow = 0;

GlyphAtlas& Glyphs() {
    static GlyphAtlas atlas;
    return atlas;
}

/// Valid until the next call; null for a glyph not shown.
const GlyphAtlas::Picture* PictureOf(const TextLayout::Glyph& glyph, float screenPixels,
                                     float spread, const TextInk& ink) {
    if (glyph.face < 0 || glyph.character >= ink.visibleCharacters) return nullptr;
    const RichText::Style& style = glyph.style;
    return &Glyphs().Find(
        {glyph.face, glyph.shape, GlyphAtlas::PixelsFor(screenPixels * style.scale),
         RoundToInt((spread + (style.bold ? boldSpread : 0)) * 1000), style.italic});
}

}  // namespace

void DrawText(Painter& painter, const TextLayout& layout, Vec2 topLeft, float fontSize,
              const TextInk& ink) {
    const int64_t drawnBefore = Glyphs().DrawnCount();
    const float screenPixels = fontSize * painter.PixelScale();

    const auto drawShape = [&](const TextLayout::Glyph& glyph, float spread, Color color) {
        const GlyphAtlas::Picture* picture = PictureOf(glyph, screenPixels, spread, ink);
        if (!picture || !picture->page) return;
        const Vec2 pen = topLeft + glyph.pen * fontSize;
        const float size = fontSize * glyph.style.scale;
        painter.DrawPart(*picture->page, picture->source,
                         {pen + picture->area.min * size, pen + picture->area.max * size}, color);
    };
    const auto colorOf = [&](const TextLayout::Glyph& glyph) {
        const std::optional<Color>& tagged = glyph.style.color;
        return tagged ? tagged->WithAlpha(tagged->a * ink.color.a) : ink.color;
    };

    // All edges go first, or each would bite into the letter before it.
    if (ink.edge > 0) {
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            drawShape(glyph, ink.edge, ink.edgeColor.WithAlpha(ink.edgeColor.a * colorOf(glyph).a));
        }
    }
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        drawShape(glyph, 0, colorOf(glyph));
        if (glyph.sprite && glyph.character < ink.visibleCharacters) {
            const Rect area = glyph.SpriteArea();
            painter.Draw(*glyph.sprite,
                         {topLeft + area.min * fontSize, topLeft + area.max * fontSize},
                         Colors::white.WithAlpha(ink.color.a));
        }
    }
    drawnOnShow += Glyphs().DrawnCount() - drawnBefore;
}

int PrepareText(const TextLayout& layout, float screenPixels, const TextInk& ink) {
    const int64_t drawnBefore = Glyphs().DrawnCount();
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        if (Glyphs().PageCount() >= mostPagesAhead) break;
        if (ink.edge > 0) PictureOf(glyph, screenPixels, ink.edge, ink);
        PictureOf(glyph, screenPixels, 0, ink);
    }
    return static_cast<int>(Glyphs().DrawnCount() - drawnBefore);
}

void ForgetGlyphs() { Glyphs().Clear(); }

int64_t GlyphsDrawnOnShow() { return drawnOnShow; }
