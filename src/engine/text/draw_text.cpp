#include "engine/text/draw_text.h"

#include "engine/render/painter.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace {

// The face is bold already; <b> thickens it by this many font sizes on every side.
constexpr float boldSpread = 0.018f;

}  // namespace

void DrawText(Painter& painter, const TextLayout& layout, Vec2 topLeft, float fontSize,
              const TextInk& ink) {
    static GlyphAtlas atlas;
    const float screenPixels = fontSize * painter.PixelScale();

    const auto drawShape = [&](const TextLayout::Glyph& glyph, float spread, Color color) {
        if (glyph.face < 0 || glyph.character >= ink.visibleCharacters) return;
        const RichText::Style& style = glyph.style;
        const GlyphAtlas::Picture& picture =
            atlas.Find({glyph.face, glyph.shape, GlyphAtlas::PixelsFor(screenPixels * style.scale),
                        RoundToInt((spread + (style.bold ? boldSpread : 0)) * 1000), style.italic});
        if (!picture.page) return;
        const Vec2 pen = topLeft + glyph.pen * fontSize;
        const float size = fontSize * style.scale;
        painter.DrawPart(*picture.page, picture.source,
                         {pen + picture.area.min * size, pen + picture.area.max * size}, color);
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
}
