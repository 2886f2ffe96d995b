/*
 * Lists the audio folder once, at first use, and hands out pointers into that map, which stay
 * valid because it is never changed afterwards.
 */
#include "engine/audio/audio_clip.h"

#include <map>

#include "engine/audio/sound_file.h"
#include "engine/core/data_folder.h"

namespace {

std::map<std::string, AudioClip, std::less<>> ListClips() {
    std::map<std::string, AudioClip, std::less<>> clips;
    std::error_code noFolder;
    // With the error code, a missing folder gives an empty list instead of an exception.
    for (const auto& file : std::filesystem::directory_iterator(DataFolder() / "audio", noFolder)) {
        // When two files differ only in extension, the one listed first is kept.
        clips.try_emplace(file.path().stem().string(), file.path());
    }
    return clips;
}

const std::map<std::string, AudioClip, std::less<>>& Clips() {
    static const auto clips = ListClips();
    return clips;
}

}  // namespace

const AudioClip* AudioClip::Find(std::string_view name) {
    const auto found = Clips().find(name);
    return found == Clips().end() ? nullptr : &found->second;
}

std::vector<const AudioClip*> AudioClip::All() {
    std::vector<const AudioClip*> all;
    for (const auto& [name, clip] : Clips()) all.push_back(&clip);
    return all;
}

float AudioClip::Length() const {
    // Negative means not yet read, so the file is opened for its length only once.
    if (length < 0) {
        const SoundFile file(path);
        length = static_cast<float>(file.Frames()) / static_cast<float>(file.Rate());
    }
    return length;
}
