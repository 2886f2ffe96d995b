/*
 * Checks the manager that steers sounds through a mixer with a master, a sound and a music group.
 * Volumes from 0 to 100 become decibels in the mixer, and a playing source takes its own volume
 * times the gains of its group and the master. The tests read the result both in the mixer and on
 * the sources.
 */
#include "app/audio/mixer_audio_manager.h"

#include <cmath>

#include "app/audio/audio_manager.h"
#include "app/prefs/player_preferences.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "support/scene_test.h"

namespace {

class MixerAudioManagerTest : public SceneTest {
protected:
    static const AudioClip* Clip() {
        return Oru::AudioManager::GetAudioClip(AllClipName::Sfx_Flying);
    }
};

TEST_F(MixerAudioManagerTest, VolumesBecomeDecibelsInWholeNumbers) {
    const Ref<AudioManager> manager = Build("AudioManager:")->Get<AudioManager>();
    // The cases fit a straight line from 0 at full volume to -20, rounded down: 99 gives -0.2 and
    // so -1, 3 gives -19.4 and so -20. Zero is a mute at -100.
    const std::tuple<AudioChannel, int, float> cases[] = {
        {AudioChannel::Master, 100, 0}, {AudioChannel::Sound, 50, -10},
        {AudioChannel::Music, 99, -1},  {AudioChannel::Music, 3, -20},
        {AudioChannel::Sound, 0, -100},
    };
    // Indexed by the channel's value, so the order must follow the enum.
    const char* names[] = {"MasterVolume", "SoundVolume", "MusicVolume"};
    for (const auto& [channel, volume, decibels] : cases) {
        manager->SetVolume(channel, volume);
        EXPECT_EQ(manager->masterMixer.GetFloat(names[static_cast<int>(channel)]), decibels)
            << volume;
    }
    manager->lowestDeciblesBeforeMute = -40;
    manager->SetVolume(AudioChannel::Sound, 50);
    EXPECT_EQ(manager->masterMixer.GetFloat("SoundVolume"), -20);
}

TEST_F(MixerAudioManagerTest, SoundsFollowTheirGroupAndGoWhenTheyAreOver) {
    PlayerPreferences::SetInt("MasterVolume", 50);
    const Ref<AudioManager> manager = Build("AudioManager:")->Get<AudioManager>();
    RunFrames();
    EXPECT_EQ(manager->masterMixer.GetFloat("MasterVolume"), -10);
    EXPECT_EQ(manager->masterMixer.GetFloat("SoundVolume"), 0) << "unsaved is full";

    const auto once = manager->Play(Clip(), Vec2{2, 3}, 0.5f, 1.5f);
    const Ref<Node> emitter = Build("at: [5, 5]");
    const auto loop = manager->PlayLoop(Clip(), emitter, 1, 1, true);
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_FALSE(once->loop);
    EXPECT_EQ(once->pitch, 1.5f);
    EXPECT_TRUE(loop->loop);
    // -10 decibels is a gain of 10^(-10/20), about 0.316, so the source plays at about 0.158.
    const float masterGain = std::pow(10.f, -0.5f);
    EXPECT_FLOAT_EQ(once->volume, 0.5f * masterGain);

    manager->SetVolume(AudioChannel::Music, 0);
    manager->SetVolume(AudioChannel::Sound, 50);
    RunFrames();
    EXPECT_FLOAT_EQ(once->volume, 0.5f * masterGain * masterGain);
    // The loop was started in the music group: -100 and the master's -10 decibels leave about
    // 3e-6.
    EXPECT_LT(loop->volume, 1e-5f);
    const std::string name = "Audio: " + Clip()->Name();
    EXPECT_EQ(emitter->Child(0)->name, name);
    EXPECT_TRUE(Scenes::Top().Find(name));

    // At pitch 1.5 the single sound is over well before this.
    RunSeconds(Clip()->Length() + 0.1f);
    EXPECT_TRUE(emitter->Child(0)) << "a loop stays";
    int left = 0;
    for (const auto& node : Scenes::Top().Children()) left += node->name == name;
    EXPECT_EQ(left, 0) << "the sound at a point went when it was over";
    emitter->Destroy();
    RunFrames(2);
    EXPECT_FALSE(loop->IsPlaying());
}

}  // namespace
