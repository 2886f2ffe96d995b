#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// A baked sound. It holds no samples: those are read only when a device plays it.
class AudioClip {
public:
    /// Null when no sound has that name. Clips last as long as the process.
    static const AudioClip* Find(std::string_view name);
    /// Every clip, by name.
    static std::vector<const AudioClip*> All();

    explicit AudioClip(std::filesystem::path path) : path(std::move(path)) {}

    std::string Name() const { return path.stem().string(); }
    const std::filesystem::path& Path() const { return path; }
    /// In seconds; 0 for a file that cannot be read.
    float Length() const;

private:
    std::filesystem::path path;
    mutable float length = -1;  // read at first use
};
