#include "engine/render/gl/atlas.h"

#include <GLES3/gl3.h>
#include <stb_rect_pack.h>
#include <algorithm>
#include <functional>

namespace {

constexpr int levels = 4;
/// Slots are whole cells, so that no two share a pixel of the smallest level.
constexpr int cell = 1 << (levels - 1);
/// A picture's edge is repeated this far, so that filtering never reaches its neighbour.
constexpr int gutter = cell / 2;
/// Just short of a power of two, whose rows would fight over the same lines of the processor's
/// cache under software rendering.
constexpr int wantedWidth = 4048;
/// Of the shared texture, the upper rows, in cells, are what preloads fill: all that the menu's
/// boards draw, at the detail of a 540-wide window. The rows below are kept for what frames draw
/// without notice, which would otherwise find no room once the preloads had filled theirs, and
/// empty it mid-play: three rows of seven pages of glyphs (520 texels with their gutter), as many
/// as the menu's text takes in Chinese, and a strip for pictures that code picks.
constexpr int aheadCells = 320;
constexpr int keptCells = 216;
constexpr int wantedHeight = (aheadCells + keptCells) * cell;
/// A picture shown at this many of its texels to a pixel of the window or more is kept without
/// its full-size level. There the batcher's bias still samples that level, but at half size a
/// bilinear sample falls between four texels and weighs them alike, which is what a texel of the
/// level below holds: the same picture, for a quarter of the pixels. Just short of 2, for sizes
/// that rounding leaves a hair under it. One level and no more, as a picture may be drawn a
/// little larger than its size (a pop, a zoom); below that the bias has a margin of its own.
constexpr float droppedFrom = 1.99f;
/// Of the block that pictures are copied through, what is kept for the next copy: a frame's
/// share of the menu's placing while it waits.
constexpr size_t mostPixelsKeptForCopies = 600'000;
/// Of the copies waiting for the next picture, what is held before they are sent at once: more
/// than a frame's share of the menu's placing, less than a covered frame's of a load's, and a
/// bound on what frames that draw nothing, such as a driver's, pile up.
constexpr size_t mostPixelsWaiting = 1'000'000;

constexpr int CellsFor(int length, int unit = cell) { return (length + unit - 1) / unit; }
/// Of a length of a picture, what is kept without `dropped` levels.
constexpr int Kept(int length, int dropped) { return CellsFor(length, 1 << dropped); }

/// Writes the means of each two by two pixels of two rows `width` long.
Pixel* HalveRows(const Pixel* upper, const Pixel* lower, int width, Pixel* out) {
    const auto mean = [](int a, int b, int c, int d) {
        return static_cast<uint8_t>((a + b + c + d + 2) >> 2);
    };
    for (int x = 0; x < width; x += 2) {
        const Pixel& a = upper[x];
        const Pixel& b = upper[x + 1];
        const Pixel& c = lower[x];
        const Pixel& d = lower[x + 1];
        *out++ = {mean(a.r, b.r, c.r, d.r), mean(a.g, b.g, c.g, d.g), mean(a.b, b.b, c.b, d.b),
                  mean(a.a, b.a, c.a, d.a)};
    }
    return out;
}

/// In place: the result takes the first quarter.
void Halve(std::vector<Pixel>& pixels, int width, int height) {
    Pixel* out = pixels.data();
    for (int y = 0; y < height; y += 2) {
        const Pixel* upper = pixels.data() + y * width;
        out = HalveRows(upper, upper + width, width, out);
    }
}

/// Writes `count` pixels of `row` from `first` on, those beyond either end repeating it.
Pixel* CopyRow(std::span<const Pixel> row, int first, int count, Pixel* out) {
    const int rowWidth = static_cast<int>(row.size());
    const int before = Clamp(-first, 0, count);
    const int from = std::max(first, 0);
    const int inside = Clamp(rowWidth - from, 0, count - before);
    out = std::fill_n(out, before, row.front());
    out = std::copy_n(row.data() + from, inside, out);
    return std::fill_n(out, count - before - inside, row.back());
}

/// A GL texture with the atlas's filtering and levels, bound.
unsigned MakeTexture(int width, int height) {
    unsigned name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

/// Copies `area` of a picture, with every level kept, its edges repeated `border` texels round it:
/// `slot` is where the border's corner goes, and the picture's size. Without its first `dropped`
/// levels, the picture goes in at the size of the first one kept. Answers the pixels copied.
int64_t Upload(PixelRect slot, std::span<const Pixel> pixels, PixelRect area, int border,
               int dropped, const Atlas::LevelCopy& copy) {
    // In the picture's own pixels, a cell of the texture and the border.
    const int unit = cell << dropped;
    const int margin = border << dropped;
    // The whole cells of the slot that the area, or a border repeating it, may touch.
    const int left = area.x / unit * unit;
    const int top = area.y / unit * unit;
    const int width = CellsFor(area.x + area.width + 2 * margin, unit) * unit - left;
    const int height = CellsFor(area.y + area.height + 2 * margin, unit) * unit - top;

    const auto row = [&](int y) {
        return std::span(&pixels[Clamp(y, 0, slot.height - 1) * slot.width],
                         static_cast<size_t>(slot.width));
    };
    // The block holds a level at a time, from the largest kept. A dropped level is made from two
    // rows at a time, never held whole. Both are kept from one copy to the next, their pages
    // already touched, up to a size.
    static std::vector<Pixel> block;
    static std::vector<Pixel> rows;
    const int first = std::min(dropped, 1);
    block.resize(static_cast<size_t>(width >> first) * (height >> first));
    Pixel* out = block.data();
    if (first == 0) {
        for (int y = top - margin; y < top - margin + height; ++y) {
            out = CopyRow(row(y), left - margin, width, out);
        }
    } else {
        rows.resize(2 * static_cast<size_t>(width));
        Pixel* const lower = rows.data() + width;
        for (int y = top - margin; y < top - margin + height; y += 2) {
            CopyRow(row(y), left - margin, width, rows.data());
            CopyRow(row(y + 1), left - margin, width, lower);
            out = HalveRows(rows.data(), lower, width, out);
        }
    }
    const int x = slot.x + (left >> dropped);
    const int y = slot.y + (top >> dropped);
    for (int level = first; level < dropped + levels; ++level) {
        if (const int kept = level - dropped; kept >= 0) {
            copy(kept, {x >> kept, y >> kept, width >> level, height >> level},
                 std::span(block).first(static_cast<size_t>(width >> level) * (height >> level)));
        }
        if (level + 1 < dropped + levels) Halve(block, width >> level, height >> level);
    }
    if (block.capacity() > mostPixelsKeptForCopies) std::vector<Pixel>().swap(block);
    if (rows.capacity() > mostPixelsKeptForCopies) std::vector<Pixel>().swap(rows);
    return int64_t{Kept(area.width, dropped)} * Kept(area.height, dropped);
}

}  // namespace

/// Slots in a band of whole rows of cells.
struct Atlas::Packer {
    stbrp_context context;
    std::array<stbrp_node, wantedWidth / cell> nodes;
    int top = 0;  // in cells

    void Start(int across, int firstRow, int rows) {
        top = firstRow;
        stbrp_init_target(&context, across, rows, nodes.data(), across);
    }
    /// The top left cell of a slot, if there is room.
    std::optional<std::pair<int, int>> Pack(Cells cells) {
        stbrp_rect rect{};
        rect.w = static_cast<stbrp_coord>(cells.across);
        rect.h = static_cast<stbrp_coord>(cells.down);
        if (!stbrp_pack_rects(&context, &rect, 1)) return std::nullopt;
        return std::pair{int{rect.x}, top + rect.y};
    }
};

/// A large picture's own texture, whole cells of it, which may be filled a band at a time.
struct Atlas::Apart {
    unsigned name = 0;
    int dropped = 0;
    int rowsIn = 0;
    /// Its pixels while it is only partly in.
    std::vector<Pixel> pending;
};

Atlas::Atlas() : ahead(std::make_unique<Packer>()), unannounced(std::make_unique<Packer>()) {
    int most = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &most);
    width = std::min(most, wantedWidth);
    height = std::min(most, wantedHeight);
    name = MakeTexture(width, height);
    Clear();
}

Atlas::~Atlas() {
    Clear();
    glDeleteTextures(1, &name);
}

void Atlas::ClearShared() {
    static int lastGeneration = 0;  // textures outlive any one atlas
    generation = ++lastGeneration;
    const int rows = height / cell;
    const int aheadRows = rows * aheadCells / (aheadCells + keptCells);
    ahead->Start(width / cell, 0, aheadRows);
    unannounced->Start(width / cell, aheadRows, rows - aheadRows);
    std::erase_if(waiting, [&](const Waiting& copy) { return copy.texture == name; });
    waitingPixels = 0;
    for (const Waiting& copy : waiting) waitingPixels += copy.pixels.size();
}

void Atlas::Clear() {
    ClearShared();
    for (const auto& [texture, apart] : aparts) glDeleteTextures(1, &apart.name);
    aparts.clear();
    waiting.clear();
    waitingPixels = 0;
    keptAbove = 0;
    keptUpTo = std::numeric_limits<float>::infinity();
}

void Atlas::SetDetail(float windowPixelsPerFieldPixel) {
    detail = windowPixelsPerFieldPixel;
    if (detail <= keptAbove || detail > keptUpTo) Clear();
}

int Atlas::DroppedLevels(const Texture& texture) const {
    return texture.density >= detail * droppedFrom ? 1 : 0;
}

void Atlas::NoteKept(const Texture& texture) {
    if (texture.density <= 0) return;
    const float threshold = texture.density / droppedFrom;
    if (DroppedLevels(texture) > 0) {
        keptUpTo = std::min(keptUpTo, threshold);
    } else {
        keptAbove = std::max(keptAbove, threshold);
    }
}

int64_t Atlas::KeptPixels(const Texture& texture) const {
    const int dropped = DroppedLevels(texture);
    return int64_t{Kept(texture.width, dropped)} * Kept(texture.height, dropped);
}

std::optional<Atlas::Place> Atlas::Find(const Texture& texture) {
    return PlaceOf(texture, When::Now);
}

std::optional<Atlas::Place> Atlas::PlaceOf(const Texture& texture, When when) {
    if (texture.IsLarge()) {
        Apart& apart = ApartOf(texture);
        Fill(apart, texture, texture.height, when);
        const int unit = cell << apart.dropped;
        return Place{apart.name,
                     {{0, 1.f * texture.height / (CellsFor(texture.height, unit) * unit)},
                      {1.f * texture.width / (CellsFor(texture.width, unit) * unit), 0}}};
    }
    auto& slot = texture.slot;
    if (slot.generation != generation && !Reserve(texture, *unannounced) &&
        !Reserve(texture, *ahead)) {
        return std::nullopt;
    }
    const int dropped = DroppedLevels(texture);
    if (slot.stale.width > 0) {
        const PixelRect at{slot.x, slot.y, texture.width, texture.height};
        // A written texture, such as a page of glyphs, is copied from where it is, not copied
        // whole first.
        const std::vector<Pixel> baked =
            texture.pixels.empty() ? texture.ReadBaked() : std::vector<Pixel>{};
        placedPixels += Upload(at, texture.pixels.empty() ? baked : texture.pixels, slot.stale,
                               gutter, dropped, CopyInto(name, when));
        slot.stale = {};
    }
    // The top row comes first in the atlas, so `max` has the smaller y.
    const auto at = [&, across = 1.f / width, down = 1.f / height, kept = 1.f / (1 << dropped)](
                        int x, int y) {
        return Vec2{(slot.x + gutter + x * kept) * across, (slot.y + gutter + y * kept) * down};
    };
    return Place{name, {at(0, texture.height), at(texture.width, 0)}};
}

bool Atlas::Preload(const Texture& texture, int64_t pixels) {
    if (texture.IsLarge()) {
        const int dropped = DroppedLevels(texture);
        const int keptWidth = Kept(texture.width, dropped);
        const int64_t keptRows = std::min<int64_t>(pixels / keptWidth + (pixels % keptWidth > 0),
                                                   Kept(texture.height, dropped));
        Fill(ApartOf(texture), texture,
             std::min(static_cast<int>(keptRows) << dropped, texture.height), When::AtNextPicture);
        return true;
    }
    if (texture.slot.generation != generation && !Reserve(texture, *ahead)) return false;
    return PlaceOf(texture, When::AtNextPicture).has_value();
}

void Atlas::CopyIn(const Texture& texture) { PlaceOf(texture, When::AtNextPicture); }

void Atlas::SendWaiting() {
    waitingPixels = 0;
    for (const Waiting& copy : std::exchange(waiting, {})) {
        CopyInto(copy.texture, When::Now)(copy.level, copy.at, copy.pixels);
    }
}

Atlas::LevelCopy Atlas::CopyInto(unsigned texture, When when) {
    if (when == When::AtNextPicture) {
        return [this, texture](int level, PixelRect at, std::span<const Pixel> pixels) {
            waiting.push_back({texture, level, at, {pixels.begin(), pixels.end()}});
            waitingPixels += pixels.size();
            if (waitingPixels > mostPixelsWaiting) SendWaiting();
        };
    }
    return [texture](int level, PixelRect at, std::span<const Pixel> pixels) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexSubImage2D(GL_TEXTURE_2D, level, at.x, at.y, at.width, at.height, GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels.data());
    };
}

Atlas::Cells Atlas::CellsOf(const Texture& texture) const {
    const int dropped = DroppedLevels(texture);
    return {CellsFor(Kept(texture.width, dropped) + 2 * gutter),
            CellsFor(Kept(texture.height, dropped) + 2 * gutter)};
}

bool Atlas::Reserve(const Texture& texture, Packer& band) {
    const std::optional<std::pair<int, int>> at = band.Pack(CellsOf(texture));
    if (!at) return false;
    NoteKept(texture);
    texture.slot = {
        generation, at->first * cell, at->second * cell, {0, 0, texture.width, texture.height}};
    return true;
}

Atlas::Apart& Atlas::ApartOf(const Texture& texture) {
    Apart& apart = aparts[&texture];
    if (!apart.name) {
        apart.dropped = DroppedLevels(texture);
        const int unit = cell << apart.dropped;
        apart.name = MakeTexture(CellsFor(texture.width, unit) * cell,
                                 CellsFor(texture.height, unit) * cell);
        NoteKept(texture);
    }
    return apart;
}

void Atlas::Fill(Apart& apart, const Texture& texture, int rows, When when) {
    if (apart.rowsIn >= rows) return;
    // Bands start on whole cells, so that each level takes whole pixels of them.
    const int unit = cell << apart.dropped;
    if (rows < texture.height) rows = std::min(CellsFor(rows, unit) * unit, texture.height);
    if (apart.pending.empty()) apart.pending = texture.ReadBaked();
    placedPixels += Upload({0, 0, texture.width, texture.height}, apart.pending,
                           {0, apart.rowsIn, texture.width, rows - apart.rowsIn}, 0, apart.dropped,
                           CopyInto(apart.name, when));
    apart.rowsIn = rows;
    if (rows == texture.height) std::vector<Pixel>().swap(apart.pending);
}
