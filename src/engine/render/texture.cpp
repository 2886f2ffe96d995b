#include "engine/render/texture.h"

#include <malloc.h>
#include <fstream>
#include <stdexcept>

#include <zstd.h>

#include "engine/core/log.h"
#include "engine/core/work_ahead.h"

namespace {

PixelRect Union(PixelRect a, PixelRect b) {
    if (a.width == 0) return b;
    const int x = std::min(a.x, b.x);
    const int y = std::min(a.y, b.y);
    return {x, y, std::max(a.x + a.width, b.x + b.width) - x,
            std::max(a.y + a.height, b.y + b.height) - y};
}

/// Bytes from which an allocation is mapped on its own: a picture of a quarter megapixel and up.
constexpr int mappedFrom = 1024 * 1024;

}  // namespace

/// A baked picture's pixels, unpacked on the reader's thread or by the `ReadBaked` that wants them.
struct Texture::Reading : AheadJob {
    std::filesystem::path file;
    uint64_t offset = 0;
    uint64_t length = 0;
    size_t count = 0;

    std::vector<char> packed;
    std::vector<Pixel> pixels;
    bool whole = false;

    /// Takes the memory on the game's thread, to be filled on the reader's: memory the reader took
    /// would come from an arena of its own, which gives less of it back to the system.
    void Reserve() {
        packed.reserve(length);
        pixels.reserve(count);
    }
    void Do() override {
        packed.resize(length);
        std::ifstream(file, std::ios::binary)
            .seekg(static_cast<std::streamoff>(offset))
            .read(packed.data(), std::ssize(packed));
        pixels.resize(count);
        const size_t size = count * sizeof(Pixel);
        whole = ZSTD_decompress(pixels.data(), size, packed.data(), packed.size()) == size;
        std::vector<char>().swap(packed);
    }
    std::vector<Pixel> Take() {
        Finish();
        if (!whole) Log::Error("{}: a picture is missing or damaged", file.string());
        return std::move(pixels);
    }
};

namespace {

/// Unpacks pictures in the order they were asked for on a thread of its own.
WorkAhead& Reader() {
    // Pictures unpacked ahead live across frames among smaller allocations, which would hold the
    // heap up after they are freed; mapped on their own, they go back at once.
    [[maybe_unused]] static const int mapped = mallopt(M_MMAP_THRESHOLD, mappedFrom);
    static WorkAhead reader;
    return reader;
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
    return (ahead ? std::exchange(ahead, {}) : NewReading())->Take();
}

void Texture::ReadAhead() const {
    if (ahead || file.empty()) return;
    ahead = NewReading();
    ahead->Reserve();
    Reader().Ask(ahead);
}

std::shared_ptr<Texture::Reading> Texture::NewReading() const {
    auto reading = std::make_shared<Reading>();
    reading->file = file;
    reading->offset = offset;
    reading->length = length;
    reading->count = static_cast<size_t>(width) * height;
    return reading;
}
