/*
 * Turns clip names into playing sources, drawn from one pool that outlives single sounds. A
 * one-shot is looked up, thinned against its own running copies, started, and taken back in
 * LateUpdate once it has stopped. Music uses two sources, one falling and one rising, which a
 * routine moves frame by frame before the new one takes over. Sources lent to callers belong to
 * those callers, and the pool watches them only weakly to pass on volume changes. Volumes are read
 * through the mute setting, so the saved levels survive muting.
 */
#include "app/audio/audio_manager.h"

#include "app/singleton.h"
#include "data/save/saved.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"
#include "engine/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Oru::AudioManager {
namespace {

using Source = std::shared_ptr<AudioSource>;

constexpr Saved<bool> savedMute{"MUTE_AUDIO", false};
constexpr Saved<float> savedVolumeSound{
    .key = "VolumeSound", .fallback = 0.73f, .range = SavedRange::share};
constexpr Saved<float> savedVolumeMusic{
    .key = "VolumeMusic", .fallback = 0.3f, .range = SavedRange::share};

constexpr int prewarm = 32;
// The fade counts frames, not seconds: a music volume of 0.3 is reached in about 30 frames.
constexpr float fadePerFrame = 0.01f;

// A heavy fight asks for one sound many times a frame. Its copies are kept apart in time, few in
// number and slightly out of tune with each other, so that they neither pile up nor drone.
constexpr float shortestRepeat = 0.04f;  // seconds
// A clip of 0.6 s may repeat after 0.6 / 6 = 0.1 s. Clips shorter than 0.24 s would get less than
// `shortestRepeat`, so that floor applies to them.
constexpr int mostCopiesOfAClip = 6;
constexpr float repeatDetune = 0.04f;

/// Owns the sources: the free ones, the playing one-shots and the music.
class SourcePool : public Singleton<SourcePool> {
public:
    // Clears any pause, then fills the free list so that early sounds need no allocation.
    // `prewarm` is no upper limit, as `Take` makes more when the list is empty.
    void Wake() override {
        SetPause(false);
        while (std::ssize(listFreeAuSources) < prewarm) {
            listFreeAuSources.push_back(std::make_shared<AudioSource>());
        }
    }

    void LateUpdate() override { FreeFinishedOneShots(); }

    // The caller becomes the owner, and the source does not come back to the free list. Expired
    // entries are swept here, so that the list does not grow with each loan.
    Source Lend() {
        Source source = Take();
        std::erase_if(listAudioSources, [](const auto& lent) { return lent.expired(); });
        listAudioSources.push_back(source);
        return source;
    }

    // Reaches lent sources only; one-shots keep the volume they started with. It overwrites
    // whatever the caller had set, so a caller with its own share must apply it again.
    void ApplySoundVolume(float volume) {
        for (const auto& lent : listAudioSources) {
            if (const Source source = lent.lock()) source->volume = volume;
        }
    }

    void ApplyMusicVolume(float volume) {
        // During a fade the routine reads the volume itself each frame; writing here would make
        // the outgoing piece jump.
        if (musicSourceMain && !isSmoothing) musicSourceMain->volume = volume;
    }

    void StartOneShot(const AudioClip& clip, float volume, bool ignoresPause) {
        // Must be looked up before the new source joins the list, or the search could find the new
        // one.
        const AudioSource* newest = NewestCopyOf(clip);
        const float gap = std::max(shortestRepeat, clip.Length() / mostCopiesOfAClip);
        // The request is dropped, not delayed, while the latest copy has played for less than the
        // gap.
        if (newest && newest->Position() < gap) return;

        const Source& source = listBusyOneShots.emplace_back(Take());
        source->SetClip(&clip);
        source->volume = volume;
        source->ignoresPause = ignoresPause;
        // Only a copy that overlaps another is detuned. The pitch starts from 1, which
        // `FreeSource` restores, so the shifts do not add up over reuse.
        if (newest) source->pitch += soundRandom.Range(-repeatDetune, repeatDetune);
        source->Play();
    }

    void FadeMusicTo(const AudioClip* clip) {
        // A fade cut short is settled first: the older piece goes back to the pool, and the one
        // that was rising becomes the one to fade out, from the volume it had reached.
        if (isSmoothing) FinishFade();
        // Without a clip nothing rises, and the current piece simply fades out.
        if (clip) {
            musicSourceTemp = Take();
            musicSourceTemp->SetClip(clip);
            musicSourceTemp->volume = 0;
            musicSourceTemp->loop = true;
            musicSourceTemp->ignoresPause = true;
            musicSourceTemp->Play();
        }
        Restart(smoothMusic, IESmoothMusic());
    }

private:
    Source Take() {
        if (listFreeAuSources.empty()) return std::make_shared<AudioSource>();
        Source source = std::move(listFreeAuSources.back());
        listFreeAuSources.pop_back();
        return source;
    }

    /// Leaves `source` empty.
    void FreeSource(Source& source) {
        // `Take` hands sources out as they are, so each setting a user may have changed goes back
        // to its default here.
        source->SetClip(nullptr);
        source->volume = source->pitch = 1;
        source->loop = source->ignoresPause = false;
        listFreeAuSources.push_back(std::move(source));
    }

    // Freed entries become null through the move and are erased after the loop, so that the list
    // does not change while it is walked.
    void FreeFinishedOneShots() {
        for (Source& source : listBusyOneShots) {
            if (!source->IsPlaying()) FreeSource(source);
        }
        std::erase(listBusyOneShots, nullptr);
    }

    // One-shots are appended as they start, so the first match from the back is the latest.
    // Finished ones stay listed until LateUpdate, hence the check that it still plays.
    const AudioSource* NewestCopyOf(const AudioClip& clip) const {
        const auto found = std::find_if(
            listBusyOneShots.rbegin(), listBusyOneShots.rend(),
            [&](const Source& source) { return source->Clip() == &clip && source->IsPlaying(); });
        return found == listBusyOneShots.rend() ? nullptr : found->get();
    }

    // With both volumes at 0.3, ten frames in, the new piece is at 0.1 and the old one at 0.2. The
    // target is read anew each frame, so muting ends the loop at once.
    Routine IESmoothMusic() {
        isSmoothing = true;
        const float startVolume = musicSourceMain ? musicSourceMain->volume : 0;
        for (float amount = 0; amount < VolumeMusic();) {
            amount += fadePerFrame;
            SetFadeVolumes(amount, startVolume - amount);
            co_await NextFrame();
        }
        SetFadeVolumes(VolumeMusic(), 0);
        FinishFade();
    }

    void SetFadeVolumes(float rising, float falling) {
        // The floor at 0 keeps the bounds in order, as std::clamp is undefined when the upper one
        // is below the lower. Clamping also stops the falling side at 0 when it began lower than
        // the target.
        const float limit = std::max(VolumeMusic(), 0.f);
        if (musicSourceTemp) musicSourceTemp->volume = std::clamp(rising, 0.f, limit);
        if (musicSourceMain) musicSourceMain->volume = std::clamp(falling, 0.f, limit);
    }

    // The move leaves `musicSourceTemp` null. If nothing was fading in, `musicSourceMain` ends up
    // null too, and no music is held.
    void FinishFade() {
        if (musicSourceMain) FreeSource(musicSourceMain);
        musicSourceMain = std::move(musicSourceTemp);
        isSmoothing = false;
    }

    std::vector<Source> listFreeAuSources;
    std::vector<Source> listBusyOneShots;
    std::vector<std::weak_ptr<AudioSource>> listAudioSources;  // those that callers keep
    Source musicSourceMain;
    Source musicSourceTemp;  // the piece fading in
    bool isSmoothing = false;
    RoutineHandle smoothMusic;
};

// While muted, a one-shot still starts, at volume 0, and stays silent even if the player unmutes
// before it ends.
void PlayOnce(AllClipName clipName, float volumeScale, bool ignoresPause) {
    const AudioClip* clip = GetAudioClip(clipName);
    if (const auto pool = SourcePool::Instance(); pool && clip) {
        pool->StartOneShot(*clip, VolumeSound() * volumeScale, ignoresPause);
    }
}

// The enum's value is the index and its name is the key of the clip, so renaming an entry changes
// which clip it finds.
std::array<const AudioClip*, clipNameCount> FindClips() {
    std::array<const AudioClip*, clipNameCount> clips{};
    for (int value = 0; value < clipNameCount; ++value) {
        clips[value] = AudioClip::Find(EnumName(static_cast<AllClipName>(value)));
    }
    return clips;
}

}  // namespace

bool Mute() { return savedMute(); }

float VolumeSound() { return Mute() ? 0 : savedVolumeSound(); }

void SetVolumeSound(float volume) {
    savedVolumeSound.Set(volume);
    // Passes the effective volume, not the argument: a change made while muted is saved, but the
    // sources stay at 0.
    if (const auto pool = SourcePool::Instance()) pool->ApplySoundVolume(VolumeSound());
}

float VolumeMusic() { return Mute() ? 0 : savedVolumeMusic(); }

void SetVolumeMusic(float volume) {
    savedVolumeMusic.Set(volume);
    if (const auto pool = SourcePool::Instance()) pool->ApplyMusicVolume(VolumeMusic());
}

bool Pause() { return Audio::IsPaused(); }

void SetPause(bool pause) { Audio::SetPaused(pause); }

void PlayOneShot(TypeAudioSource, AllClipName clipName, float volumeScale) {
    PlayOnce(clipName, volumeScale, /*ignoresPause=*/false);
}

void PlayButtonSound(AllClipName clipName) { PlayOnce(clipName, 1, /*ignoresPause=*/true); }

float PlayMusic(AllClipName clipName) {
    const AudioClip* clip = GetAudioClip(clipName);
    if (!clip && clipName != AllClipName::None) {
        Log::Warning("There is no music for clip {}.", static_cast<int>(clipName));
    }
    // Runs for a null clip as well, so a name without music fades out the current piece and the
    // answer is 0.
    if (const auto pool = SourcePool::Instance()) pool->FadeMusicTo(clip);
    return clip ? clip->Length() : 0;
}

Source GetAudioSource(TypeAudioSource) {
    const auto pool = SourcePool::Instance();
    // Without a pool the caller still gets a usable source, but later volume changes will not
    // reach it.
    return pool ? pool->Lend() : std::make_shared<AudioSource>();
}

Source GetAudioSource(TypeAudioSource type, AllClipName clipName, bool loop) {
    Source source = GetAudioSource(type);
    source->SetClip(GetAudioClip(clipName));
    source->loop = loop;
    source->volume = VolumeSound();
    return source;
}

const AudioClip* GetAudioClip(AllClipName clipName) {
    // Built on the first call and kept from then on, so clips must be available before anyone asks
    // for one.
    static const auto clipsByEnum = FindClips();
    const int value = static_cast<int>(clipName);
    return value >= 0 && value < clipNameCount ? clipsByEnum[value] : nullptr;
}

}  // namespace Oru::AudioManager
