#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

/// Channels premultiplied by alpha.
struct Pixel {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
};

/// Counted from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// A picture that can be drawn. Making or changing one needs no GL context: its pixels are copied
/// into the shared atlas when a frame uses them.
class Texture {
public:
    /// The longest side a texture may have.
    static constexpr int maxSide = 2048;

    /// Transparent until written.
    Texture(int width, int height);
    /// Baked pixels, read from `file` whenever the atlas needs them; `density` is their texels to
    /// a field pixel, which tells the atlas how much of their detail a window can show, or 0 to
    /// keep it all.
    Texture(int width, int height, float density, std::filesystem::path file, uint64_t offset,
            uint64_t length);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Plain white, for untextured shapes.
    static const Texture& White();

    /// A baked picture of this many pixels or more is drawn from a GL texture of its own.
    static constexpr int64_t largePixels = 400'000;
    bool IsLarge() const { return !file.empty() && int64_t{width} * height >= largePixels; }

    int Width() const { return width; }
    int Height() const { return height; }
    /// Replaces `area` with `rows`, top row first. Not for baked textures.
    void Write(PixelRect area, std::span<const Pixel> rows);
    /// The pixels of a baked texture, top row first: those read ahead, waited for if need be,
    /// or else read now.
    std::vector<Pixel> ReadBaked() const;
    /// Starts reading and unpacking a baked texture's pixels on a thread of their own, for the
    /// `ReadBaked` that copies it in soon after, which then costs its frame next to nothing.
    void ReadAhead() const;
    /// Lets go of what was read ahead and not taken, or gives up reading it.
    void DropReadAhead() const { ahead.reset(); }

private:
    friend class Atlas;
    struct Reading;

    std::shared_ptr<Reading> NewReading() const;

    int width;
    int height;
    /// Of a baked picture; none for others, which are always kept at full detail.
    float density = 0;
    std::vector<Pixel> pixels;
    std::filesystem::path file;
    uint64_t offset = 0;
    uint64_t length = 0;
    mutable std::shared_ptr<Reading> ahead;

    /// Where the atlas keeps it; void once the atlas has moved on to another generation.
    mutable struct {
        int generation = 0;
        int x = 0;
        int y = 0;
        PixelRect stale;
    } slot;
};
