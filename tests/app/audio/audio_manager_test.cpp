/*
 * Plays sounds through the audio manager into a loopback output and judges them by the samples
 * that come out. Listen runs frames and mixes as much sound as each frame lasts, so fades, loops
 * and pauses move on with the game's clock. The fixture also notes the name of each clip that
 * starts, for tests that care which sounds began and not how loud they are. The last test leaves
 * the fixture out, because it needs a machine without a sound device.
 */
#include "app/audio/audio_manager.h"

#include <gmock/gmock.h>

#include "app/audio/button_sound.h"
#include "data/save/saved.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "support/scene_test.h"

namespace {

using enum AllClipName;
using enum TypeAudioSource;
using namespace Oru::AudioManager;

constexpr float silence = 1e-4f;

class AudioManagerTest : public SceneTest {
protected:
    AudioManagerTest() {
        Audio::OpenLoopback();
        Audio::Observe([this](const AudioClip& clip) { started.push_back(clip.Name()); });
    }

    /// Runs frames and answers the peak of what was heard.
    static float Listen(int frames) {
        float peak = 0;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            // Mixing exactly one frame's worth keeps the sound in step with the frames; a fixed
            // amount would let the two drift apart.
            for (float sample : Audio::Mix(Time::realDelta)) {
                peak = std::max(peak, std::abs(sample));
            }
        }
        return peak;
    }

    /// Whether anything is heard once the last change has taken hold.
    static bool IsAudible() {
        // Two frames are thrown away first, so the tail of a sound that was just stopped or muted
        // does not count. A call moves the game on by eight frames in all, which matters to tests
        // that time a fade.
        Listen(2);
        return Listen(6) > silence;
    }

    std::vector<std::string> started;
};

TEST_F(AudioManagerTest, MusicFadesInAcrossAndOut) {
    EXPECT_GT(PlayMusic(Bgm_Game1), 45);
    // The first three frames give the level at the start of the fade; the peak of the next sixty
    // must be over four times as high.
    const float opening = Listen(3);
    EXPECT_GT(Listen(60), 4 * opening);

    PlayMusic(Bgm_Home1);
    // The track changes again before the previous change could settle, so the later fade starts
    // with several tracks in play. None of the ten stretches of four frames may then fall quiet.
    PlayMusic(Bgm_Boss1);
    Listen(20);
    PlayMusic(Bgm_Game3);
    for (int stretch = 0; stretch < 10; ++stretch) EXPECT_GT(Listen(4), 0.005f);

    EXPECT_EQ(PlayMusic(None), 0);
    // Still heard within the first 8 frames of the fade. With the 24 that follow, the music has
    // had 32 frames to go before silence is expected.
    EXPECT_TRUE(IsAudible());
    Listen(24);
    EXPECT_FALSE(IsAudible());
}

TEST_F(AudioManagerTest, MusicWithoutASoundWarnsAndFadesOut) {
    PlayMusic(Bgm_Home2);
    Listen(40);
    // The count is one past the last name, so no clip belongs to it. The music that was playing
    // must fade out all the same.
    EXPECT_EQ(PlayMusic(static_cast<AllClipName>(clipNameCount)), 0);
    EXPECT_NE(TakeLog(), "");
    Listen(32);
    EXPECT_FALSE(IsAudible());
}

TEST_F(AudioManagerTest, MusicLoopsWithoutAGapAndOutlastsALongFrame) {
    // PlayMusic answers the length in seconds, which gives the frame where the track wraps. The 60
    // frames checked one by one begin 30 before that point, so a gap on either side of the seam
    // shows.
    const int frames = static_cast<int>(PlayMusic(Bgm_Boss2) * Time::framesPerSecond);
    Listen(frames - 30);
    for (int frame = 0; frame < 60; ++frame) EXPECT_GT(Listen(1), 0.005f) << frame;

    // Five seconds are mixed in one go with no frame run between, as after a long hitch.
    Audio::Mix(5);
    EXPECT_TRUE(IsAudible());
}

TEST_F(AudioManagerTest, VolumesReachMusicAndKeptLoops) {
    EXPECT_EQ(VolumeSound(), 0.73f);
    EXPECT_EQ(VolumeMusic(), 0.3f);
    SetVolumeMusic(0.2f);  // before there is any music
    EXPECT_EQ(VolumeMusic(), 0.2f);
    PlayMusic(Bgm_Game2);
    const auto saw = GetAudioSource(SoundEffects, Sfx_SawLoop, true);
    saw->Play();
    Listen(120);

    SetVolumeMusic(0);
    // With the music at zero only the saw can be heard, and with both at zero nothing. Sound
    // coming back afterwards shows that the music was turned down and not ended.
    EXPECT_TRUE(IsAudible());
    SetVolumeSound(0);
    EXPECT_FALSE(IsAudible());
    SetVolumeMusic(1);
    EXPECT_TRUE(IsAudible());
}

TEST_F(AudioManagerTest, AMuteInTheSaveSilencesNewSoundsAndKeepsTheVolumes) {
    constexpr Saved<bool> savedMute{"MUTE_AUDIO", false};
    // Written straight to the save, so the manager has to read the flag by itself when a sound
    // starts.
    savedMute.Set(true);
    PlayMusic(Bgm_Home3);
    PlayOneShot(SoundEffects, Sfx_Alarm2);
    SetVolumeMusic(0.5f);
    EXPECT_FALSE(IsAudible());

    savedMute.Set(false);
    EXPECT_EQ(VolumeSound(), 0.73f);
    EXPECT_EQ(VolumeMusic(), 0.5f);
}

TEST_F(AudioManagerTest, PauseHoldsEffectsButNotClicksOrMusic) {
    PlayOneShot(SoundEffects, Sfx_BossLaser3);
    Listen(5);
    SetPause(true);
    EXPECT_FALSE(IsAudible());
    PlayButtonSound(Sfx_ClickUp);
    // The click is heard during the pause, and 300 frames leave it time to end. What is heard
    // after the pause is lifted is then the held laser.
    EXPECT_GT(Listen(300), silence);

    SetPause(false);
    EXPECT_TRUE(IsAudible());

    SetPause(true);
    PlayMusic(Bgm_Game4);
    EXPECT_TRUE(IsAudible());
}

TEST_F(AudioManagerTest, SoundsAskedForEveryFrameAreThinnedOut) {
    PlayMusic(Bgm_Boss1);
    float peak = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // Sfx_Shot1 is asked for twice a frame, 240 times in all, and may start at most 40 times.
        // The laser is asked for 120 times and may start 8 times.
        for (auto name : {Sfx_Shot1, Sfx_Shot1, Sfx_Shot2, Sfx_EnemyShoot4, Sfx_EnemyShoot20,
                          Sfx_BossLaser1, Sfx_Destroy1, Sfx_Destroy6, Sfx_CollectCoin}) {
            PlayOneShot(SoundEffects, name);
        }
        peak = std::max(peak, Listen(1));
    }
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(peak, 1);
    EXPECT_LE(std::ranges::count(started, "Sfx_Shot1"), 40);
    EXPECT_LE(std::ranges::count(started, "Sfx_BossLaser1"), 8);
}

TEST_F(AudioManagerTest, RepeatedSoundsLeaveTheStreamOfLooksAlone) {
    const RandomSource looksBefore = cosmeticRandom;
    const RandomSource soundsBefore = soundRandom;
    for (int frame = 0; frame < 60; ++frame) {
        PlayOneShot(SoundEffects, Sfx_Destroy1);
        Listen(1);
    }
    // Drawing a value moves a source on, so the kept state is copied and the next values compared.
    // Equal values mean that no sound drew from the cosmetic source; the sounds' own source must
    // have moved.
    EXPECT_EQ(RandomSource(looksBefore).Value(), cosmeticRandom.Value());
    EXPECT_NE(RandomSource(soundsBefore).Value(), soundRandom.Value());
}

TEST_F(AudioManagerTest, TheLimiterHoldsEverySoundAtOnce) {
    SetVolumeSound(1);
    for (int value = 0; value < clipNameCount; ++value) {
        PlayOneShot(SoundEffects, static_cast<AllClipName>(value));
    }
    // The margin above 1 leaves room for rounding.
    EXPECT_LE(Listen(60), 1.0001f);
}

TEST_F(AudioManagerTest, TemplatesSoundWhenShownAndLoopsEndWhenHidden) {
    const auto node = Build(R"(
        SoundPlayer: Sfx_Shot2
        children:
          Engine: {SoundPlayer: {clip: Sfx_Flying, loop: true, volume: 0.5}}
          Gun: {SoundPlayer: {clip: Sfx_Shot1, playOnEnable: false}})");
    EXPECT_THAT(started, testing::UnorderedElementsAre("Sfx_Shot2", "Sfx_Flying"));
    // Long enough for the single shot to end, so that only the loop is left to be heard.
    Listen(300);
    EXPECT_TRUE(IsAudible());
    node->SetActive(false);
    EXPECT_FALSE(IsAudible());
}

TEST_F(AudioManagerTest, ButtonsClickUnlessSilentOrGivenTheirOwnSound) {
    Button_Sound::SoundAllButtons();
    const auto row = Build(R"(
        children:
          Silent: {Button: {silent: true}}
          Own: {Button: {}, Button_Sound: Sfx_Change}
          Plain: {Button: {}})");
    // Three clicks give two sounds: the silent button adds none, and the one with its own sound
    // does not add the common click.
    for (const auto& button : row->GetAllInChildren<Button>()) button->Click();
    EXPECT_THAT(started, testing::ElementsAre("Sfx_Change", "Sfx_ClickUp"));
}

TEST_F(SceneTest, SourcesKeepRealTimeWithoutADevice) {
    // Must be set before the device is opened, since OpenAL Soft reads its driver list from here.
    setenv("ALSOFT_DRIVERS", "none", 1);
    Audio::OpenDevice();
    EXPECT_THAT(TakeLog(), testing::HasSubstr("No sound device"));

    const auto source = GetAudioSource(SoundEffects, Sfx_Alarm2, false);
    source->pitch = 2;
    source->Play();
    Time::SetScale(0);
    // Pitch 2 halves the playing time. The source must end on real time, as the game's time scale
    // is zero.
    const int frames = static_cast<int>(source->Clip()->Length() / 2 * Time::framesPerSecond);
    RunFrames(frames);
    EXPECT_TRUE(source->IsPlaying());
    RunFrames(3);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
