#pragma once

#include "picture.h"

/// Where one sprite lies in its pack: the file of a drawing's sprites, each compressed on its own.
struct PackedSprite {
    /// Nothing for a whole file, or "/" and its id in a sheet.
    std::string suffix;
    size_t offset = 0;
    size_t length = 0;
    int width = 0;
    int height = 0;
    Box box;
    std::array<double, 4> border{};

    /// Everything but the suffix, as the game's index has it.
    std::string Figures() const;
};

/// Baked drawings, kept by fingerprint in the user's cache folder. Several builds may share it:
/// a file appears there whole or not at all, and never changes.
class SpriteCache {
public:
    SpriteCache();

    /// Renders, on every core, those that the cache lacks.
    void Bake(const std::vector<const Drawing*>& drawings) const;
    std::filesystem::path Pack(const Drawing& drawing) const;
    std::vector<PackedSprite> Sprites(const Drawing& drawing) const;
    Picture Unpack(const Drawing& drawing, const PackedSprite& sprite) const;

private:
    struct Work;

    std::filesystem::path List(const Drawing& drawing) const;
    void Store(const Work& work) const;

    std::filesystem::path folder;
};

std::string ReadWhole(const std::filesystem::path& file);
/// Readers see the old file or the new one, never a part.
void WriteWhole(const std::filesystem::path& file, const std::string& contents);
