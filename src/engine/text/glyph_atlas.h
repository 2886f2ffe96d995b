#pragma once

#include <compare>
#include <cstdint>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

/// White pictures of glyphs, drawn when first asked for and packed into pages.
class GlyphAtlas {
public:
    /// A page fewer than the atlas keeps room for beside the pictures, which leaves that for
    /// pictures that frames draw unannounced.
    static constexpr size_t mostPages = 20;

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

    /// Valid until the pages are next emptied.
    const Picture& Find(const Key& key);
    /// The same, for a glyph drawn ahead of the frame that shows it: its page is noted among
    /// those to copy into the atlas ahead of that frame too.
    const Picture& Prepare(const Key& key);
    /// The pages that glyphs prepared since the last call are on.
    std::vector<const Texture*> TakePrepared() { return std::exchange(prepared, {}); }
    /// How many glyphs it has drawn, each time it was asked for one it did not hold.
    int64_t DrawnCount() const { return drawnCount; }
    /// Once they pass `mostPages`, the next new glyph empties them all.
    size_t PageCount() const { return pages.size(); }
    /// Unless one is waiting already, or there is no room, starts the page after the one being
    /// filled now, among the prepared, so that the frame that shows the glyph that moves on to it
    /// need not copy a whole page into the atlas.
    void StartPageAhead();
    /// Empties them now.
    void Clear();
    /// How many times they have been emptied.
    int64_t ClearCount() const { return clearCount; }

private:
    Picture Draw(const Key& key);
    PixelRect Reserve(int width, int height);
    /// Moves on to the page after the one being filled, starting it if need be.
    void NextPage();

    std::map<Key, Picture> pictures;
    std::deque<Texture> pages;
    std::vector<const Texture*> prepared;
    size_t filling = 0;  // the page being filled; any after it was started ahead
    PixelRect shelf;     // the row being filled on it
    int64_t drawnCount = 0;
    int64_t clearCount = 0;
};
