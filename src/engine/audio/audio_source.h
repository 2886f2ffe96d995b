#pragma once

#include <memory>

class AudioClip;
class Voice;

/// Plays one clip at a time. Its state follows the frames, not the sound card, so a run is the
/// same with or without one.
class AudioSource {
public:
    AudioSource();
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    /// Starts from the beginning; without a clip nothing plays.
    void Play();
    void Stop();
    /// Also true while the global pause holds it.
    bool IsPlaying() const { return playing; }
    /// Seconds into the clip.
    float Position() const { return position; }

    const AudioClip* Clip() const { return clip; }
    /// Stops what was playing.
    void SetClip(const AudioClip* newClip);

    /// Moves on by real seconds and hands the fields below to the device. The engine calls it.
    void Advance(float seconds);

    float volume = 1;
    float pitch = 1;  // 2 is an octave up and twice as fast
    bool loop = false;
    bool ignoresPause = false;

private:
    const AudioClip* clip = nullptr;
    bool playing = false;
    float position = 0;
    std::unique_ptr<Voice> voice;  // only while a device plays it
};
