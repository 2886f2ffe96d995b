/*
 * Wraps an OpenAL device and its context, and keeps one buffer for each clip that is held whole. A
 * buffer is filled by `BufferOf` on demand or by `Adopt` from samples decoded earlier, whichever
 * comes first.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_file.h"

namespace {

std::unique_ptr<AudioDevice> Start(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    // The limiter turns a heavy fight down instead of letting it clip. Nothing is placed in
    // space, so the filters that imitate a head would only dull the sound.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT,
                                         ALC_FALSE, ALC_FREQUENCY, Audio::sampleRate, 0});
    // The closing 0 ends the list for OpenAL, so callers pass only their pairs.
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        // `Start` owns the device it is given and must close it when no context can be made.
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    return std::make_unique<AudioDevice>(device, context);
}

void Load(ALuint buffer, std::span<const int16_t> samples, int channels, int rate) {
    // OpenAL wants the size in bytes: 100 stereo frames are 200 samples, or 400 bytes.
    alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size_bytes()), rate);
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::OpenSoundCard() {
    return Start(alcOpenDevice(nullptr), {});
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    return Start(alcLoopbackOpenDeviceSOFT(nullptr),
                 {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
}

AudioDevice::~AudioDevice() {
    // Buffers can be deleted only while the context is current and no voice still uses them, hence
    // this order.
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void AudioDevice::SetSuspended(bool suspended) {
    (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device);
}

void AudioDevice::Mix(std::span<float> stereo) {
    // Counted in frames, each a left and a right sample.
    alcRenderSamplesSOFT(device, stereo.data(), static_cast<ALCsizei>(stereo.size() / 2));
}

ALuint AudioDevice::BufferOf(const AudioClip& clip) {
    // A new entry starts at 0, which is never the name of a generated buffer and so marks a clip
    // not yet loaded.
    ALuint& buffer = buffers[&clip];
    if (!buffer) {
        alGenBuffers(1, &buffer);
        SoundFile file(clip.Path());
        FillBuffer(buffer, file, file.Frames());
    }
    return buffer;
}

void AudioDevice::Adopt(const DecodedClip& decoded) {
    ALuint& buffer = buffers[decoded.clip];
    // The clip may have been played while it was being decoded; its buffer could be in use, so it
    // stays.
    if (buffer) return;
    alGenBuffers(1, &buffer);
    Load(buffer, decoded.samples, decoded.channels, decoded.rate);
}

bool FillBuffer(ALuint buffer, SoundFile& file, int frames) {
    // Reading moves the file on, so repeated calls fill one stretch after another. At the end the
    // buffer is left untouched.
    const std::vector<int16_t> samples = file.Read(frames);
    if (samples.empty()) return false;
    Load(buffer, samples, file.Channels(), file.Rate());
    return true;
}
