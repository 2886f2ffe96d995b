#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include <AL/al.h>
#include <AL/alc.h>

class AudioClip;
class SoundFile;

/// A clip's samples, decoded ahead of time.
struct DecodedClip {
    const AudioClip* clip = nullptr;
    std::vector<int16_t> samples;  // channels in turn
    int channels = 1;
    int rate = 1;
};

/// An open OpenAL output. It must outlast its voices.
class AudioDevice {
public:
    /// Clips up to this long, in seconds, are decoded whole and kept; longer ones stream.
    static constexpr float longestKeptInMemory = 10;

    /// Both answer null when there is no such output.
    static std::unique_ptr<AudioDevice> OpenSoundCard();
    static std::unique_ptr<AudioDevice> OpenLoopback();

    AudioDevice(ALCdevice* device, ALCcontext* context) : device(device), context(context) {}
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    void SetSuspended(bool suspended);
    /// Only for a loopback device.
    void Mix(std::span<float> stereo);

    /// The whole clip, decoded at first use and kept.
    ALuint BufferOf(const AudioClip& clip);
    /// Keeps samples decoded elsewhere, unless the clip has them already.
    void Adopt(const DecodedClip& decoded);

private:
    ALCdevice* device;
    ALCcontext* context;
    std::unordered_map<const AudioClip*, ALuint> buffers;
};

/// Decodes up to `frames` more of `file` into `buffer`; false when the file is at its end.
bool FillBuffer(ALuint buffer, SoundFile& file, int frames);
