/*
 * Reads a file front to back through libsndfile as 16-bit samples, holding its handle for the
 * object's lifetime.
 */
#include "engine/audio/sound_file.h"

#include <sndfile.h>

#include "engine/core/log.h"

SoundFile::SoundFile(const std::filesystem::path& path) {
    SF_INFO info{};
    file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        Log::Error("{}: {}", path.string(), sf_strerror(nullptr));
        return;
    }
    channels = info.channels;
    rate = info.samplerate;
    frames = static_cast<int>(info.frames);
}

SoundFile::~SoundFile() {
    if (file) sf_close(file);
}

std::vector<int16_t> SoundFile::Read(int count) {
    if (!file) return {};
    std::vector<int16_t> samples(count * channels);
    // The call counts frames, not samples, so a short read of 100 stereo frames leaves 200
    // samples.
    samples.resize(sf_readf_short(file, samples.data(), count) * channels);
    return samples;
}

void SoundFile::Rewind() {
    if (file) sf_seek(file, 0, SEEK_SET);
}
