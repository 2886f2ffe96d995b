#include "engine/audio/voice.h"

#include <AL/alext.h>

#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"

namespace {

// Together the buffers hold 2 s, enough to play on through the loading of a scene.
constexpr int framesPerBuffer = Audio::sampleRate / 8;

ALint Read(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

Voice::Voice(AudioDevice& device, const AudioClip& clip) {
    alGenSources(1, &id);
    if (!id) return;
    alSourcei(id, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    if (clip.Length() <= AudioDevice::longestKeptInMemory) {
        alSourcei(id, AL_BUFFER, static_cast<ALint>(device.BufferOf(clip)));
        return;
    }
    stream.emplace(clip.Path());
    alGenBuffers(std::ssize(streamBuffers), streamBuffers.data());
    emptyBuffers.assign(streamBuffers.begin(), streamBuffers.end());
}

Voice::~Voice() {
    if (id) alDeleteSources(1, &id);
    if (stream) alDeleteBuffers(std::ssize(streamBuffers), streamBuffers.data());
}

void Voice::Follow(const AudioSource& source, bool held) {
    if (!id) return;
    alSourcef(id, AL_GAIN, std::max(source.volume, 0.f));
    alSourcef(id, AL_PITCH, source.pitch);
    alSourcei(id, AL_LOOPING, source.loop && !stream);

    // A stream that stopped with more to come ran dry in a long frame.
    const ALint state = Read(id, AL_SOURCE_STATE);
    const bool hasMore = stream ? FeedStream(source.loop) : state != AL_STOPPED;
    if (held && state == AL_PLAYING) {
        alSourcePause(id);
    } else if (!held && state != AL_PLAYING && hasMore) {
        alSourcePlay(id);
    }
}

bool Voice::FeedStream(bool loop) {
    for (ALint played = Read(id, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(id, 1, &emptyBuffers.emplace_back());
    }
    // One buffer a frame fills the queue within a moment and costs no frame much.
    if (!emptyBuffers.empty()) {
        const ALuint buffer = emptyBuffers.back();
        bool filled = FillBuffer(buffer, *stream, framesPerBuffer);
        if (!filled && loop) {
            stream->Rewind();
            filled = FillBuffer(buffer, *stream, framesPerBuffer);
        }
        if (filled) {
            alSourceQueueBuffers(id, 1, &buffer);
            emptyBuffers.pop_back();
        }
    }
    return emptyBuffers.size() < streamBuffers.size();
}
