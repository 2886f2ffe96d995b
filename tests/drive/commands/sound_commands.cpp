#include "drive/driver.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"

namespace {

std::vector<std::string> unreadSounds;
float unreadPeak = 0;

const bool isListening = [] {
    Audio::Observe([](const AudioClip& clip) { unreadSounds.push_back(clip.Name()); });
    return true;
}();

}  // namespace

/// From now on every frame's sound is mixed, as a sound card would get it.
DRIVER_COMMAND(record) {
    Audio::OpenLoopback();
    drive::EachFrame().Add(nullptr, [] {
        for (const float sample : Audio::Mix(Time::realDelta)) {
            unreadPeak = std::max(unreadPeak, std::abs(sample));
        }
    });
}

DRIVER_COMMAND(sounds) {
    command.answer["sounds"] = std::exchange(unreadSounds, {});
    command.answer["peak"] = std::exchange(unreadPeak, 0);
}
