#include "drive/driver.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_clip.h"

namespace {

std::vector<std::string> unreadSounds;

const bool isListening = [] {
    Audio::Observe([](const AudioClip& clip) { unreadSounds.push_back(clip.Name()); });
    return true;
}();

}  // namespace

DRIVER_COMMAND(sounds) { command.answer["sounds"] = std::exchange(unreadSounds, {}); }
