#include "engine/render/texture.h"

#include <fstream>
#include <stdexcept>

#include <zstd.h>

#include "engine/core/log.h"

namespace {

PixelRect Union(PixelRect a, PixelRect b) {
    if (a.width == 0) return b;
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x,
            std::max(a.y + a.height, b.y + b.height) - y};
}

}  // namespace

Texture::Texture(int width, int height) : width(width), height(height) {
    if (std::min(width, height) < 1 || std::max(width, height) > maxSide) {
        throw std::invalid_argument(fmt::format("A texture cannot be {}x{}", width, height));
    }
    pixels.resize(static_cast<size_t>(width) * height);
}

Texture::Texture(int width, int height, float density, std::filesystem::path file, uint64_t offset,
                 uint64_t length)
    : width(width),
      height(height),
      density(density),
      file(std::move(file)),
      offset(offset),
      length(length) {}

const Texture& Texture::White() {
    static Texture white(1, 1);
    white.pixels[0] = {255, 255, 255, 255};
    return white;
}

void Texture::Write(PixelRect area, std::span<const Pixel> rows) {
    if (area.width <= 0 || area.height <= 0) return;
    if (pixels.empty() || area.x < 0 || area.y < 0 || area.x + area.width > width ||
        area.y + area.height > height || std::ssize(rows) < area.width * area.height) {
        throw std::invalid_argument("The pixels do not fit the texture");
    }
    for (int row = 0; row < area.height; ++row) {
        std::copy_n(&rows[row * area.width], area.width, &pixels[(area.y + row) * width + area.x]);
    }
    slot.stale = Union(slot.stale, area);
}

std::vector<Pixel> Texture::ReadBaked() const {
    std::vector<char> packed(length);
    std::ifstream(file, std::ios::binary)
        .seekg(static_cast<std::streamoff>(offset))
        .read(packed.data(), std::ssize(packed));
    std::vector<Pixel> baked(static_cast<size_t>(width) * height);
    const size_t size = baked.size() * sizeof(Pixel);
    if (ZSTD_decompress(baked.data(), size, packed.data(), packed.size()) != size) {
        Log::Error("{}: a picture is missing or damaged", file.string());
    }
    return baked;
}
