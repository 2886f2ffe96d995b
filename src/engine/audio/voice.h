#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_file.h"

class AudioSource;

/// One playing of a clip on the device. Long clips are decoded bit by bit as they play.
class Voice {
public:
    Voice(AudioDevice& device, const AudioClip& clip);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Takes over the source's settings, and plays unless `held`.
    void Follow(const AudioSource& source, bool held);

private:
    /// Answers whether anything is left to play.
    bool FeedStream(bool loop);

    ALuint id = 0;  // 0 when the device has no voice left: this playing is then silent
    std::optional<SoundFile> stream;
    std::array<ALuint, 16> streamBuffers{};
    std::vector<ALuint> emptyBuffers;
};
