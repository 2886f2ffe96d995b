/*
 * Owns the process's one device, the list of living sources and the thread that decodes ahead.
 * Each source keeps its own time in `position`, so it starts, loops and ends alike with or without
 * a device; a voice only makes it heard. Decoded clips wait in a locked list until `Update` gives
 * them to the device, before it moves the sources on.
 */
#include "engine/audio/audio.h"

#include <mutex>
#include <thread>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_file.h"
#include "engine/audio/voice.h"
#include "engine/core/background.h"
#include "engine/core/log.h"

namespace {

std::unique_ptr<AudioDevice> device;
bool allPaused = false;
bool allHeld = false;

/// Never destroyed, since sources in other statics leave it as the process ends.
std::vector<AudioSource*>& AllSources() {
    static auto* sources = new std::vector<AudioSource*>;
    return *sources;
}

std::function<void(const AudioClip&)>& ClipObserver() {
    static std::function<void(const AudioClip&)> observer;
    return observer;
}

/// Clips decoded on a thread of its own, until the device takes them.
struct Decoder {
    std::mutex guard;
    std::vector<DecodedClip> done;
    // Assigning an empty thread asks the worker to stop and waits until it has.
    Background::Enrolment enrolment{[this] { worker = {}; }};
    std::jthread worker;  // declared last, so that it stops first
};

Decoder& TheDecoder() {
    static Decoder decoder;
    return decoder;
}

void TakeDecodedClips() {
    Decoder& decoder = TheDecoder();
    std::vector<DecodedClip> done;
    {
        // The swap keeps the lock short, so the worker need not wait while the device copies
        // samples. Without a device they are dropped.
        const std::scoped_lock lock(decoder.guard);
        done.swap(decoder.done);
    }
    if (!device) return;
    for (const DecodedClip& decoded : done) device->Adopt(decoded);
}

void CloseDevice() {
    // Stopping releases the voices, which must be gone before their device is.
    for (AudioSource* source : AllSources()) source->Stop();
    device.reset();
}

void Use(std::unique_ptr<AudioDevice> opened) {
    static bool enrolled = false;
    device = std::move(opened);
    // The device mixes on threads of its own.
    if (!std::exchange(enrolled, true)) Background::Enrol(CloseDevice);
}

}  // namespace

void Audio::OpenDevice() {
    Use(AudioDevice::OpenSoundCard());
    if (!device) Log::Warning("No sound device: playing on in silence.");
}

void Audio::OpenLoopback() { Use(AudioDevice::OpenLoopback()); }

std::vector<float> Audio::Mix(float seconds) {
    // Doubling after the rounding keeps left and right paired: half a second is 22050 frames, or
    // 44100 floats. They start at zero, so without a device the answer is silence.
    std::vector<float> stereo(2 * std::lround(seconds * sampleRate));
    if (device) device->Mix(stereo);
    return stereo;
}

bool Audio::IsPaused() { return allPaused; }

void Audio::SetPaused(bool paused) { allPaused = paused; }

void Audio::SetHeld(bool held) { allHeld = held; }

void Audio::SetSuspended(bool suspended) {
    if (device) device->SetSuspended(suspended);
}

void Audio::Observe(std::function<void(const AudioClip&)> observer) {
    ClipObserver() = std::move(observer);
}

bool Audio::Preload(std::vector<const AudioClip*> clips) {
    if (!device) return false;
    Decoder& decoder = TheDecoder();
    // A second call replaces the thread, which stops the earlier run and waits for it. That wait
    // lasts for one clip at most, as the worker looks for the stop between clips.
    decoder.worker = std::jthread([&decoder, clips = std::move(clips)](std::stop_token stop) {
        for (const AudioClip* clip : clips) {
            if (stop.stop_requested()) return;
            SoundFile file(clip->Path());
            // At 44100 frames a second the limit is 441000 frames; longer clips stream and need no
            // preparation.
            if (file.Frames() > AudioDevice::longestKeptInMemory * file.Rate()) continue;
            DecodedClip decoded{clip, file.Read(file.Frames()), file.Channels(), file.Rate()};
            const std::scoped_lock lock(decoder.guard);
            decoder.done.push_back(std::move(decoded));
        }
    });
    return true;
}

void Audio::Update(float seconds) {
    TakeDecodedClips();
    for (AudioSource* source : AllSources()) source->Advance(seconds);
}

AudioSource::AudioSource() { AllSources().push_back(this); }

AudioSource::~AudioSource() { std::erase(AllSources(), this); }

void AudioSource::Play() {
    Stop();
    if (!clip) return;
    playing = true;
    if (device) voice = std::make_unique<Voice>(*device, *clip);
    // The observer hears of silent plays too, but not of sources without a clip.
    if (ClipObserver()) ClipObserver()(*clip);
}

void AudioSource::Stop() {
    playing = false;
    position = 0;
    voice.reset();
}

void AudioSource::SetClip(const AudioClip* newClip) {
    // `Advance` reads the clip whenever the source is playing, so playing has to end before the
    // clip changes, possibly to null.
    Stop();
    clip = newClip;
}

void AudioSource::Advance(float seconds) {
    if (!playing) return;
    // A clip of length 0 stops here, before `fmod` could divide by it.
    if (position >= clip->Length()) {
        Stop();
        return;
    }
    const bool held = allHeld || (allPaused && !ignoresPause);
    // The voice is told before the return, so that it learns of the hold as well.
    if (voice) voice->Follow(*this, held);
    if (held) return;
    position += seconds * pitch;
    // Keeps the overshoot: in a loop of 2 seconds, 2.1 becomes 0.1.
    if (loop) position = std::fmod(position, clip->Length());
}
