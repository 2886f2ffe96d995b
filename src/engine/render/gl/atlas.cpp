#include "engine/render/gl/atlas.h"

#include <GLES3/gl3.h>
#include <stb_rect_pack.h>

namespace {

/// Just short of a power of two, whose rows would fight over the same lines of the processor's
/// cache under software rendering.
constexpr int wantedSide = 4048;
constexpr int levels = 4;
/// Slots are whole cells, so that no two share a pixel of the smallest level.
constexpr int cell = 1 << (levels - 1);
/// A picture's edge is repeated this far, so that filtering never reaches its neighbour.
constexpr int gutter = cell / 2;
/// Of the shared texture, what a preload may fill: the rest is kept for what frames draw
/// without notice (glyphs, pictures that code picks), which would otherwise empty it mid-play.
constexpr double preloadedShare = 0.65;

constexpr int CellsFor(int length) { return (length + cell - 1) / cell; }

/// In place: the result takes the first quarter.
void Halve(std::vector<Pixel>& pixels, int width, int height) {
    Pixel* out = pixels.data();
    for (int y = 0; y < height; y += 2) {
        const Pixel* upper = pixels.data() + y * width;
        const Pixel* lower = upper + width;
        for (int x = 0; x < width; x += 2) {
            const auto mean = [&](uint8_t Pixel::* channel) {
                return static_cast<uint8_t>((upper[x].*channel + upper[x + 1].*channel +
                                             lower[x].*channel + lower[x + 1].*channel + 2) /
                                            4);
            };
            *out++ = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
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

/// Copies `area` of a picture into the bound texture, with every level, its edges repeated
/// `border` pixels round it: `slot` is where the border's corner goes, and the picture's size.
/// Answers the pixels copied.
int64_t Upload(PixelRect slot, std::span<const Pixel> pixels, PixelRect area, int border) {
    // The whole cells of the slot that the area, or a border repeating it, may touch.
    const int left = area.x / cell * cell;
    const int top = area.y / cell * cell;
    const int width = CellsFor(area.x + area.width + 2 * border) * cell - left;
    const int height = CellsFor(area.y + area.height + 2 * border) * cell - top;

    std::vector<Pixel> block(static_cast<size_t>(width) * height);
    Pixel* out = block.data();
    for (int y = top - border; y < top - border + height; ++y) {
        const Pixel* row = &pixels[Clamp(y, 0, slot.height - 1) * slot.width];
        for (int x = left - border; x < left - border + width; ++x) {
            *out++ = row[Clamp(x, 0, slot.width - 1)];
        }
    }
    for (int level = 0; level < levels; ++level) {
        glTexSubImage2D(GL_TEXTURE_2D, level, (slot.x + left) >> level, (slot.y + top) >> level,
                        width >> level, height >> level, GL_RGBA, GL_UNSIGNED_BYTE, block.data());
        if (level + 1 < levels) Halve(block, width >> level, height >> level);
    }
    return int64_t{area.width} * area.height;
}

}  // namespace

struct Atlas::Packer {
    stbrp_context context;
    std::array<stbrp_node, wantedSide / cell> nodes;
};

/// A large picture's own texture, whole cells of it, which may be filled a band at a time.
struct Atlas::Apart {
    unsigned name = 0;
    int rowsIn = 0;
    /// Its pixels while it is only partly in.
    std::vector<Pixel> pending;
};

Atlas::Atlas() : packer(std::make_unique<Packer>()) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    side = std::min(side, wantedSide);
    name = MakeTexture(side, side);
    Clear();
}

Atlas::~Atlas() {
    Clear();
    glDeleteTextures(1, &name);
}

void Atlas::ClearShared() {
    static int lastGeneration = 0;  // textures outlive any one atlas
    generation = ++lastGeneration;
    reservedPixels = 0;
    stbrp_init_target(&packer->context, side / cell, side / cell, packer->nodes.data(),
                      static_cast<int>(packer->nodes.size()));
}

void Atlas::Clear() {
    ClearShared();
    for (const auto& [texture, apart] : aparts) glDeleteTextures(1, &apart.name);
    aparts.clear();
}

std::optional<Atlas::Place> Atlas::Find(const Texture& texture) {
    if (texture.IsLarge()) {
        Apart& apart = ApartOf(texture);
        Fill(apart, texture, texture.height);
        return Place{apart.name,
                     {{0, 1.f * texture.height / (CellsFor(texture.height) * cell)},
                      {1.f * texture.width / (CellsFor(texture.width) * cell), 0}}};
    }
    auto& slot = texture.slot;
    if (slot.generation != generation && !Reserve(texture)) return std::nullopt;
    if (slot.stale.width > 0) {
        glBindTexture(GL_TEXTURE_2D, name);
        const PixelRect at{slot.x, slot.y, texture.width, texture.height};
        placedPixels += Upload(at, texture.pixels.empty() ? texture.ReadBaked() : texture.pixels,
                               slot.stale, gutter);
        slot.stale = {};
    }
    // The top row comes first in the atlas, so `max` has the smaller y.
    const auto at = [&, texel = 1.f / side](int x, int y) {
        return Vec2{(slot.x + gutter + x) * texel, (slot.y + gutter + y) * texel};
    };
    return Place{name, {at(0, texture.height), at(texture.width, 0)}};
}

bool Atlas::Preload(const Texture& texture, int64_t pixels) {
    if (texture.IsLarge()) {
        const int64_t rows = (pixels + texture.width - 1) / texture.width;
        Fill(ApartOf(texture), texture, static_cast<int>(std::min<int64_t>(rows, texture.height)));
        return true;
    }
    if (texture.slot.generation != generation) {
        const int64_t cells = int64_t{CellsFor(texture.width + 2 * gutter)} *
                              CellsFor(texture.height + 2 * gutter) * cell * cell;
        if (reservedPixels + cells > preloadedShare * side * side) return false;
    }
    return Find(texture).has_value();
}

bool Atlas::Holds(const Texture& texture) const {
    if (texture.IsLarge()) {
        const auto found = aparts.find(&texture);
        return found != aparts.end() && found->second.rowsIn == texture.height;
    }
    return texture.slot.generation == generation && texture.slot.stale.width == 0;
}

bool Atlas::Reserve(const Texture& texture) {
    stbrp_rect rect{};
    rect.w = static_cast<stbrp_coord>(CellsFor(texture.width + 2 * gutter));
    rect.h = static_cast<stbrp_coord>(CellsFor(texture.height + 2 * gutter));
    if (!stbrp_pack_rects(&packer->context, &rect, 1)) return false;
    reservedPixels += int64_t{rect.w} * rect.h * cell * cell;
    texture.slot = {
        generation, rect.x * cell, rect.y * cell, {0, 0, texture.width, texture.height}};
    return true;
}

Atlas::Apart& Atlas::ApartOf(const Texture& texture) {
    Apart& apart = aparts[&texture];
    if (!apart.name) {
        apart.name = MakeTexture(CellsFor(texture.width) * cell, CellsFor(texture.height) * cell);
    }
    return apart;
}

void Atlas::Fill(Apart& apart, const Texture& texture, int rows) {
    if (apart.rowsIn >= rows) return;
    // Bands start on whole cells, so that each level takes whole pixels of them.
    if (rows < texture.height) rows = std::min(CellsFor(rows) * cell, texture.height);
    if (apart.pending.empty()) apart.pending = texture.ReadBaked();
    glBindTexture(GL_TEXTURE_2D, apart.name);
    placedPixels += Upload({0, 0, texture.width, texture.height}, apart.pending,
                           {0, apart.rowsIn, texture.width, rows - apart.rowsIn}, 0);
    apart.rowsIn = rows;
    if (rows == texture.height) std::vector<Pixel>().swap(apart.pending);
}
