#pragma once

#include <compare>
#include <cstdint>
#include <deque>
#include <map>

#include "engine/core/math.h"
#include "engine/render/texture.h"

/// White pictures of glyphs, drawn when first asked for and packed into pages.
class GlyphAtlas {
public:
    struct Key {
        int face = 0;
        uint32_t shape = 0;
        int pixels = 0;  // to a font size
        /// How far the shape is grown on every side, in thousandths of the font size.
        int spread = 0;
        bool italic = false;

        friend auto operator<=>(const Key&, const Key&) = default;
    };

    struct Picture {
        const Texture* page = nullptr;  // none for a shape without ink
        PixelRect source;
        Rect area;  // around the pen, in font sizes
    };

    /// The size at which to keep text that shows `screenPixels` large. There are few of them, so
    /// text that swells or shrinks does not draw its glyphs anew at every frame.
    static int PixelsFor(float screenPixels);

    /// Valid until the next call.
    const Picture& Find(const Key& key);
    /// How many glyphs it has drawn, each time it was asked for one it did not hold.
    int64_t DrawnCount() const { return drawnCount; }
    /// Once they pass a dozen, the next new glyph empties them all.
    size_t PageCount() const { return pages.size(); }
    /// Empties them now.
    void Clear();

private:
    Picture Draw(const Key& key);
    PixelRect Reserve(int width, int height);

    std::map<Key, Picture> pictures;
    std::deque<Texture> pages;
    PixelRect shelf;  // the row being filled on the last page
    int64_t drawnCount = 0;
};
