#pragma once

#include <memory>

#include "app/audio/all_clip_name.h"
#include "engine/audio/audio_source.h"

/// The kind of a sound. It documents a call; every kind plays alike.
enum class TypeAudioSource { Music, SoundEffects, UISoundEffects };

/// Plays every sound of the game. Music and sources outlive scenes. Main thread only.
namespace Oru::AudioManager {

/// Kept in the save. Sounds that already play keep their volume.
bool Mute();

/// Saved volumes from 0 to 1; both read 0 while muted.
float VolumeSound();
void SetVolumeSound(float volume);
float VolumeMusic();
void SetVolumeMusic(float volume);

/// Holds the effects where they are; music plays on.
bool Pause();
void SetPause(bool pause);

/// Safe to call for every bullet: repeats of one clip are thinned out. `None` plays nothing.
void PlayOneShot(TypeAudioSource type, AllClipName clipName, float volumeScale = 1);

/// A one-shot that is heard during a pause too, where the pause menu's clicks would else pile up.
void PlayButtonSound(AllClipName clipName);

/// Cross-fades to a looping piece and answers its length in seconds. `None` fades out.
float PlayMusic(AllClipName clipName);

/// An empty source for the caller to keep. It takes each new sound volume at once, and falls
/// silent when the caller lets go of it.
std::shared_ptr<AudioSource> GetAudioSource(TypeAudioSource type);
/// The same, loaded with a clip at the sound volume but not yet playing.
std::shared_ptr<AudioSource> GetAudioSource(TypeAudioSource type, AllClipName clipName, bool loop);

/// Null for a name that has no sound.
const AudioClip* GetAudioClip(AllClipName clipName);

}  // namespace Oru::AudioManager
