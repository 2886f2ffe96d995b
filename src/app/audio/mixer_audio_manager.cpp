/*
 * Plays clips from nodes of their own and scales them by decibel levels kept in a mixer. Each of
 * the `Play` and `PlayLoop` calls makes a node and ends in `Begin`, which starts the source and
 * lists it. Update then drops the sounds whose node has gone and sets the volume of the rest from
 * their group. Destroying the node is therefore what ends a sound, whether a timer or the emitter
 * causes it.
 */
#include "app/audio/mixer_audio_manager.h"

#include <cmath>

#include "app/prefs/player_preferences.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/resources/fields.h"

REGISTER_COMPONENT(AudioManager);

namespace {

constexpr int fullVolume = 100;
// A gain of 10^(-100 / 20) = 0.00001, which is as good as silent.
constexpr float mutedDecibels = -100;
/// The saved level of each channel, and the mixer's name for it.
constexpr std::string_view volumeNames[] = {"MasterVolume", "SoundVolume", "MusicVolume"};

}  // namespace

void AudioMixer::SetFloat(std::string_view name, float decibels) {
    levels.insert_or_assign(std::string(name), decibels);
}

float AudioMixer::GetFloat(std::string_view name) const {
    const auto found = levels.find(name);
    return found == levels.end() ? 0 : found->second;
}

// Decibels add where gains multiply: a group at -20 dB has a gain of 0.1, and under a master also
// at -20 dB it ends at 0.01.
float AudioMixerGroup::Gain(const AudioMixer& mixer) const {
    constexpr float decibelsPerTenfold = 20;
    const float own = std::pow(10.f, mixer.GetFloat(volumeName) / decibelsPerTenfold);
    return parent ? own * parent->Gain(mixer) : own;
}

void AudioManager::Describe(Fields& fields) {
    fields("lowestDeciblesBeforeMute", lowestDeciblesBeforeMute);
}

// Only reads the preferences; `SetVolume` does not store what it sets. A channel never saved
// starts at full volume.
void AudioManager::Start() {
    for (const auto channel : {AudioChannel::Master, AudioChannel::Sound, AudioChannel::Music}) {
        const std::string_view name = volumeNames[static_cast<int>(channel)];
        SetVolume(channel, PlayerPreferences::GetInt(name, fullVolume));
    }
}

// A sound plays at the level of its group as it is now, and goes with its node.
void AudioManager::Update() {
    std::erase_if(playing, [](const Playing& sound) {
        // The caller may still hold the source, so dropping it from the list would not be enough
        // to stop it.
        if (!sound.object) sound.source->Stop();
        return !sound.object;
    });
    for (const Playing& sound : playing) {
        // Starts from the volume given to `Play`, not from the source's current one, or the gain
        // would compound each frame. A volume that a caller writes to the source is overwritten
        // here.
        sound.source->volume = sound.volume * sound.group->Gain(masterMixer);
    }
}

void AudioManager::SetVolume(AudioChannel channel, int volume) {
    // In whole numbers: 100 is 0 dB, and each fifth of the way down takes a fifth of the range.
    const int lowest = lowestDeciblesBeforeMute;
    // With a lowest level of -20, volume 50 gives -20 + (4 * 50) / 20 = -10 dB. The division drops
    // fractions, so volumes 1 to 4 stay at -20 dB.
    const int decibels = lowest + ((-lowest / 5) * volume) / 20;
    // The formula would leave volume 0 at the lowest level, which can still be heard, so mute has
    // a level of its own.
    masterMixer.SetFloat(volumeNames[static_cast<int>(channel)],
                         volume == 0 ? mutedDecibels : static_cast<float>(decibels));
}

std::shared_ptr<AudioSource> AudioManager::Play(const AudioClip* clip, const Ref<Node>& emitter,
                                                float volume, float pitch) {
    return PlayOnce(clip, MakeObject(clip, emitter, {}), volume, pitch);
}

std::shared_ptr<AudioSource> AudioManager::Play(const AudioClip* clip, Vec2 point, float volume,
                                                float pitch) {
    return PlayOnce(clip, MakeObject(clip, {}, point), volume, pitch);
}

std::shared_ptr<AudioSource> AudioManager::PlayLoop(const AudioClip* clip, const Ref<Node>& emitter,
                                                    float volume, float pitch, bool /*music*/) {
    return Begin(clip, MakeObject(clip, emitter, {}), musicGroup, volume, pitch, true);
}

std::shared_ptr<AudioSource> AudioManager::PlayLoop(const AudioClip* clip, Vec2 point, float volume,
                                                    float pitch, bool /*music*/) {
    return Begin(clip, MakeObject(clip, {}, point), musicGroup, volume, pitch, true);
}

std::shared_ptr<AudioSource> AudioManager::PlayOnce(const AudioClip* clip, const Ref<Node>& object,
                                                    float volume, float pitch) {
    // The clip must not be null. The node may go earlier, with its emitter, so the callback checks
    // it first.
    CallAfter(clip->Length(), "over", [object] {
        if (object) object->Destroy();
    });
    return Begin(clip, object, soundGroup, volume, pitch, false);
}

std::shared_ptr<AudioSource> AudioManager::Begin(const AudioClip* clip, const Ref<Node>& object,
                                                 const AudioMixerGroup& group, float volume,
                                                 float pitch, bool loop) {
    auto source = std::make_shared<AudioSource>();
    source->SetClip(clip);
    source->volume = volume * group.Gain(masterMixer);
    source->pitch = pitch;
    source->loop = loop;
    source->Play();
    // Keeps the volume before the gain, for Update to scale again. The group is held by address,
    // which holds good because the groups are members of this manager.
    playing.push_back({object, source, &group, volume});
    return source;
}

// As a child of the emitter the node moves and goes with it; `point` counts only when there is no
// emitter.
Ref<Node> AudioManager::MakeObject(const AudioClip* clip, const Ref<Node>& emitter, Vec2 point) {
    const Ref<Node> object = Node::Create("Audio: " + clip->Name(), emitter);
    if (!emitter) object->SetPosition(point);
    return object;
}
