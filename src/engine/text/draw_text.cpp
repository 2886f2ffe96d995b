#include "engine/text/draw_text.h"

#include <optional>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/renderer.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace {

// The face is bold already; <b> thickens it by this many font sizes on every side.
constexpr float boldSpread = 0.018f;
/// Of the glyph pages, what drawing ahead may fill; the rest is for text that no one foresaw,
/// such as the names that code writes as a board opens.
constexpr size_t mostPagesAhead = GlyphAtlas::mostPages - 2;

int64_t drawnOnShow = 0;

GlyphAtlas& Glyphs() {
    static GlyphAtlas atlas;
    return atlas;
}

/// None for a glyph not shown.
std::optional<GlyphAtlas::Key> KeyOf(const TextLayout::Glyph& glyph, float screenPixels,
                                     float spread, const TextInk& ink) {
    if (glyph.face < 0 || glyph.character >= ink.visibleCharacters) return std::nullopt;
    const RichText::Style& style = glyph.style;
    return GlyphAtlas::Key{
        glyph.face, glyph.shape, GlyphAtlas::PixelsFor(screenPixels * style.scale),
        RoundToInt((spread + (style.bold ? boldSpread : 0)) * 1000), style.italic};
}

/// A glyph's picture, or a sprite inline, where it is painted.
struct Shape {
    const GlyphAtlas::Picture* picture = nullptr;  // the pictures stay put while no page is added
    const SpriteFrame* sprite = nullptr;
    Rect area;  // in the painter's units
    Color color;
};

}  // namespace

void DrawText(Painter& painter, const TextLayout& layout, Vec2 topLeft, float fontSize,
              const TextInk& ink) {
    const int64_t drawnBefore = Glyphs().DrawnCount();
    const float screenPixels = fontSize * painter.PixelScale();
    const auto colorOf = [&](const TextLayout::Glyph& glyph) {
        const std::optional<Color>& tagged = glyph.style.color;
        return tagged ? tagged->WithAlpha(tagged->a * ink.color.a) : ink.color;
    };

    // Every new glyph goes into its page before any is painted, so that a page is copied into the
    // atlas once for the text rather than once a glyph: under software rendering each copy waits
    // for what the frame has drawn so far. Pages emptied on the way take another go.
    static std::vector<Shape> shapes;  // kept, so that a frame allocates nothing
    for (int64_t clears = -1; clears != Glyphs().ClearCount();) {
        clears = Glyphs().ClearCount();
        shapes.clear();
        const auto add = [&](const TextLayout::Glyph& glyph, float spread, Color color) {
            const std::optional<GlyphAtlas::Key> key = KeyOf(glyph, screenPixels, spread, ink);
            if (!key) return;
            const GlyphAtlas::Picture& picture = Glyphs().Find(*key);
            if (!picture.page) return;
            const Vec2 pen = topLeft + glyph.pen * fontSize;
            const float size = fontSize * glyph.style.scale;
            shapes.push_back(
                {.picture = &picture,
                 .area = {pen + picture.area.min * size, pen + picture.area.max * size},
                 .color = color});
        };
        // All edges go first, or each would bite into the letter before it.
        if (ink.edge > 0) {
            for (const TextLayout::Glyph& glyph : layout.glyphs) {
                add(glyph, ink.edge, ink.edgeColor.WithAlpha(ink.edgeColor.a * colorOf(glyph).a));
            }
        }
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            add(glyph, 0, colorOf(glyph));
            if (glyph.sprite && glyph.character < ink.visibleCharacters) {
                const Rect area = glyph.SpriteArea();
                shapes.push_back(
                    {.sprite = glyph.sprite,
                     .area = {topLeft + area.min * fontSize, topLeft + area.max * fontSize},
                     .color = Colors::white.WithAlpha(ink.color.a)});
            }
        }
    }
    for (const Shape& shape : shapes) {
        if (shape.sprite) {
            painter.Draw(*shape.sprite, shape.area, shape.color);
        } else {
            painter.DrawPart(*shape.picture->page, shape.picture->source, shape.area, shape.color);
        }
    }
    drawnOnShow += Glyphs().DrawnCount() - drawnBefore;
}

int PrepareText(const TextLayout& layout, float screenPixels, const TextInk& ink, int mostGlyphs) {
    const int64_t drawnBefore = Glyphs().DrawnCount();
    const auto drawn = [&] { return static_cast<int>(Glyphs().DrawnCount() - drawnBefore); };
    const auto prepare = [&](const TextLayout::Glyph& glyph, float spread) {
        if (const auto key = KeyOf(glyph, screenPixels, spread, ink)) Glyphs().Prepare(*key);
    };
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        if (Glyphs().PageCount() >= mostPagesAhead || drawn() >= mostGlyphs) break;
        if (ink.edge > 0) prepare(glyph, ink.edge);
        prepare(glyph, 0);
    }
    return drawn();
}

void CopyGlyphsIn() {
    Glyphs().StartPageAhead();
    for (const Texture* page : Glyphs().TakePrepared()) Renderer::CopyIn(*page);
}

void ForgetGlyphs() { Glyphs().Clear(); }

int64_t GlyphsDrawnOnShow() { return drawnOnShow; }
