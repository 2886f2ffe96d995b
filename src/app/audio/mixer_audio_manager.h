#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/singleton.h"

class AudioClip;
class AudioSource;

enum class AudioChannel { Master, Sound, Music };

/// Levels in decibels, by name, that the groups of an `AudioManager` follow.
class AudioMixer {
public:
    void SetFloat(std::string_view name, float decibels);
    /// 0 dB, full level, for a name never set.
    float GetFloat(std::string_view name) const;

private:
    std::map<std::string, float, std::less<>> levels;
};

/// What plays through a group sounds at the group's level, and at each level above it.
struct AudioMixerGroup {
    float Gain(const AudioMixer& mixer) const;

    std::string_view volumeName;
    const AudioMixerGroup* parent = nullptr;
};

/// Plays clips through a mixer of its own, with a master, a sound and a music level set from
/// 0 to 100 each. The game's sound goes through `Oru::AudioManager`, which knows nothing of this.
class AudioManager : public SceneSingleton<AudioManager, false> {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    /// 0 mutes; from 1 to 100 the level rises evenly from `lowestDeciblesBeforeMute` to 0 dB.
    void SetVolume(AudioChannel channel, int volume);

    /// Plays once, from a new node at the emitter (and its child) or at the point, which goes
    /// when the clip is over.
    std::shared_ptr<AudioSource> Play(const AudioClip* clip, const Ref<Node>& emitter,
                                      float volume = 1, float pitch = 1);
    std::shared_ptr<AudioSource> Play(const AudioClip* clip, Vec2 point, float volume = 1,
                                      float pitch = 1);
    /// Loops through the music group until the node it plays from goes. Every loop is music;
    /// `music` is kept for the callers that say so.
    std::shared_ptr<AudioSource> PlayLoop(const AudioClip* clip, const Ref<Node>& emitter,
                                          float volume, float pitch, bool music);
    std::shared_ptr<AudioSource> PlayLoop(const AudioClip* clip, Vec2 point, float volume,
                                          float pitch, bool music);

    AudioMixer masterMixer;
    AudioMixerGroup masterGroup{"MasterVolume"};
    AudioMixerGroup soundGroup{"SoundVolume", &masterGroup};
    AudioMixerGroup musicGroup{"MusicVolume", &masterGroup};
    int lowestDeciblesBeforeMute = -20;

private:
    struct Playing {
        Ref<Node> object;
        std::shared_ptr<AudioSource> source;
        const AudioMixerGroup* group;
        float volume;
    };

    std::shared_ptr<AudioSource> PlayOnce(const AudioClip* clip, const Ref<Node>& object,
                                          float volume, float pitch);
    std::shared_ptr<AudioSource> Begin(const AudioClip* clip, const Ref<Node>& object,
                                       const AudioMixerGroup& group, float volume, float pitch,
                                       bool loop);
    static Ref<Node> MakeObject(const AudioClip* clip, const Ref<Node>& emitter, Vec2 point);

    std::vector<Playing> playing;
};
