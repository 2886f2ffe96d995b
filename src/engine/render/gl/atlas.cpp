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

}  // namespace

struct Atlas::Packer {
    stbrp_context context;
    std::array<stbrp_node, wantedSide / cell> nodes;
};

Atlas::Atlas() : packer(std::make_unique<Packer>()) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    side = std::min(side, wantedSide);
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, side, side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    Clear();
}

Atlas::~Atlas() { glDeleteTextures(1, &name); }

void Atlas::Clear() {
    static int lastGeneration = 0;  // textures outlive any one atlas
    generation = ++lastGeneration;
    stbrp_init_target(&packer->context, side / cell, side / cell, packer->nodes.data(),
                      static_cast<int>(packer->nodes.size()));
}

std::optional<Rect> Atlas::Place(const Texture& texture) {
    auto& slot = texture.slot;
    if (slot.generation != generation && !Reserve(texture)) return std::nullopt;
    if (slot.stale.width > 0) {
        if (texture.pixels.empty()) {
            Upload(texture, texture.ReadBaked(), slot.stale);
        } else {
            Upload(texture, texture.pixels, slot.stale);
        }
        slot.stale = {};
    }
    // The top row comes first in the atlas, so `max` has the smaller y.
    const auto at = [&, texel = 1.f / side](int x, int y) {
        return Vec2{(slot.x + gutter + x) * texel, (slot.y + gutter + y) * texel};
    };
    return Rect{at(0, texture.height), at(texture.width, 0)};
}

bool Atlas::Holds(const Texture& texture) const {
    return texture.slot.generation == generation && texture.slot.stale.width == 0;
}

bool Atlas::Reserve(const Texture& texture) {
    stbrp_rect rect{};
    rect.w = static_cast<stbrp_coord>(CellsFor(texture.width + 2 * gutter));
    rect.h = static_cast<stbrp_coord>(CellsFor(texture.height + 2 * gutter));
    if (!stbrp_pack_rects(&packer->context, &rect, 1)) return false;
    texture.slot = {
        generation, rect.x * cell, rect.y * cell, {0, 0, texture.width, texture.height}};
    return true;
}

void Atlas::Upload(const Texture& texture, std::span<const Pixel> pixels, PixelRect area) {
    placedPixels += int64_t{area.width} * area.height;
    // The whole cells of the slot that the area, or a gutter repeating it, may touch.
    const int left = area.x / cell * cell;
    const int top = area.y / cell * cell;
    const int width = CellsFor(area.x + area.width + 2 * gutter) * cell - left;
    const int height = CellsFor(area.y + area.height + 2 * gutter) * cell - top;

    std::vector<Pixel> block(static_cast<size_t>(width) * height);
    Pixel* out = block.data();
    for (int y = top - gutter; y < top - gutter + height; ++y) {
        const Pixel* row = &pixels[Clamp(y, 0, texture.height - 1) * texture.width];
        for (int x = left - gutter; x < left - gutter + width; ++x) {
            *out++ = row[Clamp(x, 0, texture.width - 1)];
        }
    }
    for (int level = 0; level < levels; ++level) {
        glTexSubImage2D(GL_TEXTURE_2D, level, (texture.slot.x + left) >> level,
                        (texture.slot.y + top) >> level, width >> level, height >> level, GL_RGBA,
                        GL_UNSIGNED_BYTE, block.data());
        if (level + 1 < levels) Halve(block, width >> level, height >> level);
    }
}
