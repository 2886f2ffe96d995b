/*
 * Plays its clip as a one-shot, or holds a lent source for as long as a loop should sound.
 */
#include "app/audio/sound_player.h"

#include "app/audio/audio_manager.h"

REGISTER_COMPONENT(SoundPlayer);

void SoundPlayer::Describe(Fields& fields) {
    fields("clip", clip)("volume", volume)("loop", loop)("playOnEnable", playOnEnable);
    fields("Play", &SoundPlayer::Play)("Stop", &SoundPlayer::Stop);
    fields("PlayClip", &SoundPlayer::PlayClip);
}

void SoundPlayer::OnEnable() {
    if (playOnEnable) Play();
}

void SoundPlayer::LateUpdate() {
    // A new sound volume is written to lent sources without this player's share, so the share is
    // applied again each frame.
    if (looping) looping->volume = Oru::AudioManager::VolumeSound() * volume;
}

void SoundPlayer::Play() {
    if (!loop) {
        PlayClip(clip);
    } else if (!looping && IsLive()) {
        looping = Oru::AudioManager::GetAudioSource(TypeAudioSource::SoundEffects, clip, true);
        looping->volume *= volume;
        looping->Play();
    }
}

// Letting go of the source is what silences it.
void SoundPlayer::Stop() { looping.reset(); }

void SoundPlayer::PlayClip(AllClipName other) {
    Oru::AudioManager::PlayOneShot(TypeAudioSource::SoundEffects, other, volume);
}
