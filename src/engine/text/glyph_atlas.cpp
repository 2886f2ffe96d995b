/*
 * Draws a glyph the first time its key is asked for and answers from the stored picture after
 * that. A new key is measured on a one-pixel mask, given a place in the current row of the current
 * page, then painted on a second mask of the measured size and written there. When the last page
 * allowed is full, pictures and pages go together, since the pictures point into the pages.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/text/font_store.h"

namespace {

constexpr int pageSide = 512;
constexpr int margin = 2;  // clear pixels round a glyph, so that filtering stays clean
constexpr double italicSlant = 0.2;

/// A Cairo context on a mask of its own, holding the outline of one glyph.
class Stencil {
public:
    // `bounds` is in pixels round the pen, with y down; placing the glyph at its negated corner
    // puts that corner at pixel 0, 0 of the mask. A spread of 85 at 64 pixels comes to 5.44
    // pixels.
    Stencil(const GlyphAtlas::Key& key, PixelRect bounds)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_A8, bounds.width, bounds.height),
                  cairo_surface_destroy),
          context(cairo_create(surface.get()), cairo_destroy),
          spread(key.spread * key.pixels / 1000.0) {
        cairo_t* cairo = context.get();
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_set_font_options(cairo, options);
        cairo_font_options_destroy(options);

        const double size = key.pixels;
        // With y down, the minus sign leans the parts above the baseline to the right.
        const cairo_matrix_t matrix{
            .xx = size, .xy = key.italic ? -italicSlant * size : 0, .yy = size};
        cairo_set_font_face(cairo, FontStore::Get().Face(key.face));
        cairo_set_font_matrix(cairo, &matrix);
        const cairo_glyph_t glyph{key.shape, double(-bounds.x), double(-bounds.y)};
        cairo_glyph_path(cairo, &glyph, 1);
    }

    /// Empty for a glyph without ink.
    PixelRect Bounds() const {
        double left, top, right, bottom;
        cairo_path_extents(context.get(), &left, &top, &right, &bottom);
        if (left == right) return {};
        // The path's extents leave out the stroke that `Paint` adds, so the border makes room for
        // it. The cap at a page's side lets `Reserve` fit the result on a fresh page; what exceeds
        // it is cut off at the right and bottom.
        const double border = spread + margin;
        const int x = FloorToInt(left - border);
        const int y = FloorToInt(top - border);
        return {x, y, std::min(CeilToInt(right + border) - x, pageSide),
                std::min(CeilToInt(bottom + border) - y, pageSide)};
    }

    std::vector<Pixel> Paint() {
        cairo_t* cairo = context.get();
        cairo_fill_preserve(cairo);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        // Half of a stroke falls inside the outline, so twice the spread grows the shape by the
        // spread.
        cairo_set_line_width(cairo, spread * 2);
        cairo_stroke(cairo);

        cairo_surface_t* mask = surface.get();
        cairo_surface_flush(mask);
        std::vector<Pixel> pixels;
        const uint8_t* row = cairo_image_surface_get_data(mask);
        for (int y = 0; y < cairo_image_surface_get_height(mask); ++y) {
            for (const uint8_t ink : std::span(row, cairo_image_surface_get_width(mask))) {
                pixels.push_back({ink, ink, ink, ink});
            }
            // Cairo may pad its rows, so the step is the stride and not the width.
            row += cairo_image_surface_get_stride(mask);
        }
        return pixels;
    }

private:
    // Declared before the context, which is created from it.
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface;
    std::unique_ptr<cairo_t, void (*)(cairo_t*)> context;
    double spread;
};

}  // namespace

int GlyphAtlas::PixelsFor(float screenPixels) {
    // Small letters land between pixels, and stay sharp only when scaled down from a larger copy.
    constexpr int sizes[] = {16, 23, 32, 45, 64, 90, 128, 180, 256};
    // The two limits cross near 29 pixels: 20 asks for 27 and gets 32, while 100 asks for 110 and
    // gets 128. Beyond the largest size, 256 is scaled up.
    const float wanted = std::min(screenPixels * 1.35f, screenPixels + 10);
    for (const int size : sizes) {
        if (size >= wanted) return size;
    }
    return sizes[std::size(sizes) - 1];
}

const GlyphAtlas::Picture& GlyphAtlas::Find(const Key& key) {
    if (const auto found = pictures.find(key); found != pictures.end()) return found->second;
    ++drawnCount;
    const Picture drawn = Draw(key);  // which may empty the pages, and the pictures with them
    return pictures[key] = drawn;
}

const GlyphAtlas::Picture& GlyphAtlas::Prepare(const Key& key) {
    const Picture& picture = Find(key);
    if (picture.page && std::ranges::find(prepared, picture.page) == prepared.end()) {
        prepared.push_back(picture.page);
    }
    return picture;
}

void GlyphAtlas::Clear() {
    pictures.clear();
    pages.clear();
    prepared.clear();
    filling = 0;
    ++clearCount;
}

GlyphAtlas::Picture GlyphAtlas::Draw(const Key& key) {
    // Cairo traces nothing on an empty mask, so even measuring takes one pixel.
    const PixelRect bounds = Stencil(key, {0, 0, 1, 1}).Bounds();
    if (bounds.width == 0) return {};

    const PixelRect source = Reserve(bounds.width, bounds.height);
    // Looked up after `Reserve`, which may have moved on to another page.
    Texture& page = pages[filling];
    page.Write(source, Stencil(key, bounds).Paint());
    // Turns y upwards: a top at -50 and a height of 60 put the bottom at -10, which at 64 pixels
    // is about -0.16 font sizes.
    const Vec2 bottomLeft = Vec2(bounds.x, -bounds.y - bounds.height) / key.pixels;
    return {
        &page, source, {bottomLeft, bottomLeft + Vec2(bounds.width, bounds.height) / key.pixels}};
}

PixelRect GlyphAtlas::Reserve(int width, int height) {
    // The shelf's width is what its row has used and its height that of its tallest glyph, so the
    // next row begins below that.
    if (shelf.width + width > pageSide) shelf = {.y = shelf.y + shelf.height};
    if (pages.empty() || shelf.y + height > pageSide) NextPage();
    const PixelRect place{shelf.width, shelf.y, width, height};
    shelf.width += width;
    shelf.height = std::max(shelf.height, height);
    return place;
}

void GlyphAtlas::NextPage() {
    shelf = {};
    if (filling + 1 < pages.size()) {
        ++filling;
        return;
    }
    if (pages.size() == mostPages) Clear();  // what is on show is drawn again as it is shown
    // A deque keeps its elements in place as it grows at the end, which the page pointers in
    // `pictures` and `prepared` rely on.
    pages.emplace_back(pageSide, pageSide);
    filling = pages.size() - 1;
}

void GlyphAtlas::StartPageAhead() {
    if (pages.empty() || filling + 1 < pages.size() || pages.size() == mostPages) return;
    prepared.push_back(&pages.emplace_back(pageSide, pageSide));
}
