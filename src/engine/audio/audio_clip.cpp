#include "engine/audio/audio_clip.h"

#include <map>

#include "engine/audio/sound_file.h"
#include "engine/core/data_folder.h"

namespace {

std::map<std::string, AudioClip, std::less<>> ListClips() {
    std::map<std::string, AudioClip, std::less<>> clips;
    std::error_code noFolder;
    for (const auto& file : std::filesystem::directory_iterator(DataFolder() / "audio", noFolder)) {
        clips.try_emplace(file.path().stem().string(), file.path());
    }
    return clips;
}

}  // namespace

const AudioClip* AudioClip::Find(std::string_view name) {
    static const auto clips = ListClips();
    const auto found = clips.find(name);
    return found == clips.end() ? nullptr : &found->second;
}

float AudioClip::Length() const {
    if (length < 0) {
        const SoundFile file(path);
        length = static_cast<float>(file.Frames()) / static_cast<float>(file.Rate());
    }
    return length;
}
