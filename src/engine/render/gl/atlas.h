#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/core/math.h"
#include "engine/render/texture.h"

/// The one GL texture that everything is drawn from, so that nothing breaks a batch. Pictures are
/// packed into it as they are first used; when it is full it is emptied and fills again with what
/// is still in use.
class Atlas {
public:
    Atlas();
    ~Atlas();

    /// Maps the texture's own uv to the atlas's, having copied its pixels in if need be. Nothing
    /// when there is no room.
    std::optional<Rect> Place(const Texture& texture);
    /// Its pixels are in, and up to date.
    bool Holds(const Texture& texture) const;
    void Clear();
    /// Copied in since the last call.
    int64_t TakePlacedPixels() { return std::exchange(placedPixels, 0); }

private:
    struct Packer;

    bool Reserve(const Texture& texture);
    void Upload(const Texture& texture, std::span<const Pixel> pixels, PixelRect area);

    unsigned name = 0;
    int side = 0;
    int generation = 0;
    int64_t placedPixels = 0;
    std::unique_ptr<Packer> packer;
};
