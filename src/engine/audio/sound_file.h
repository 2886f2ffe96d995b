#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct sf_private_tag;

/// Decodes a sound file. One that cannot be opened is logged and reads as empty.
class SoundFile {
public:
    explicit SoundFile(const std::filesystem::path& path);
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    int Channels() const { return channels; }
    int Rate() const { return rate; }
    int Frames() const { return frames; }

    /// The next `count` frames, channels in turn; fewer at the end.
    std::vector<int16_t> Read(int count);
    void Rewind();

private:
    sf_private_tag* file;
    int channels = 1;
    int rate = 1;
    int frames = 0;
};
