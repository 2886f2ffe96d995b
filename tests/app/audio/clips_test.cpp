/*
 * Reads the sound file behind each clip name and checks the samples themselves: loud enough, not
 * clipped, long enough, and unlike the other clips. Loops must join end to start, while other
 * sounds must begin and end near zero so that they do not click. The helpers take interleaved
 * samples, so those that follow a waveform step by the number of channels.
 */
#include <gtest/gtest.h>

#include "app/audio/audio_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_file.h"
#include "engine/core/enum_names.h"

namespace {

using enum AllClipName;
using Samples = std::vector<int16_t>;

constexpr int fullScale = 32767;

bool IsLoop(AllClipName name) {
    return EnumName(name).starts_with("Bgm_") || name == Sfx_LightningLoop ||
           name == Sfx_Flamethrower || name == Sfx_Flying || name == Sfx_SawLoop;
}

int Peak(std::span<const int16_t> samples) {
    // The lowest sample is negated as an int, so -32768 becomes 32768 without overflow. The
    // samples must not be empty.
    const auto [lowest, highest] = std::ranges::minmax(samples);
    return std::max<int>(-lowest, highest);
}

/// The most samples in a row of one channel at the clip's peak. A sound that clipped on its way
/// and was made quieter afterwards keeps flat tops; a clean one touches its peak and turns.
int LongestFlatTop(const Samples& samples, int channels) {
    const int peak = Peak(samples);
    int longest = 0;
    for (int channel = 0; channel < channels; ++channel) {
        int run = 0;
        for (size_t i = channel; i < samples.size(); i += channels) {
            // One step below the peak still counts. With a peak of 100, the samples 99, 100, 40,
            // 100 give runs of 2 and 1, so the answer is 2.
            run = std::abs(samples[i]) >= peak - 1 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

/// 1 for two clips that differ only in volume.
double Likeness(const Samples& a, const Samples& b) {
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < a.size(); i += 8) {
        ab += a[i] * b[i];
        aa += a[i] * a[i];
        bb += b[i] * b[i];
    }
    // Volume cancels out: a lone sample of 100 against 50 gives 5000 / sqrt(10000 * 2500) = 1. The
    // second clip must be at least as long as the first.
    return ab / std::sqrt(aa * bb);
}

void ExpectSeamlessLoop(const Samples& samples, int channels) {
    const std::span all(samples);
    const size_t edge = 2000;
    EXPECT_GT(Peak(all.first(edge)), Peak(all) / 50) << "a gap at the start";
    EXPECT_GT(Peak(all.last(edge)), Peak(all) / 50) << "a gap at the end";

    int steepest = 0;
    for (size_t i = samples.size() - edge; i < samples.size(); i += channels) {
        steepest = std::max(steepest, std::abs(samples[i] - samples[i - channels]));
    }
    // The jump from the last frame back to the first may be at most about as sharp as the sound's
    // own steps near its end, with a factor of two to spare.
    EXPECT_LT(std::abs(samples.front() - samples[samples.size() - channels]), 2 * steepest);
}

TEST(SlowClips, EachIsAudibleCleanAndItsOwn) {
    std::map<AllClipName, Samples> openings;
    for (int value = 1; value < clipNameCount; ++value) {
        const auto name = static_cast<AllClipName>(value);
        SCOPED_TRACE(EnumName(name));
        const AudioClip* clip = Oru::AudioManager::GetAudioClip(name);
        ASSERT_TRUE(clip);
        SoundFile file(clip->Path());
        Samples samples = file.Read(file.Frames());

        EXPECT_GT(Peak(samples), fullScale / 16);
        EXPECT_LT(Peak(samples), fullScale * 0.85);
        EXPECT_LT(LongestFlatTop(samples, file.Channels()), 4) << "clipped on the way";
        EXPECT_GE(clip->Length(), EnumName(name).starts_with("Bgm_") ? 45 : 0.03);
        if (IsLoop(name)) {
            ExpectSeamlessLoop(samples, file.Channels());
        } else {
            EXPECT_LT(std::abs(samples.front()) + std::abs(samples.back()), fullScale / 200);
        }

        // Cut only now, because the checks above need the whole clip. Shorter clips are filled up
        // with zeros, so the openings can be compared index by index.
        samples.resize(file.Rate() / 2);
        for (const auto& [other, opening] : openings) {
            EXPECT_LT(Likeness(samples, opening), 0.9) << EnumName(other);
        }
        openings[name] = Samples(samples);
    }
}

}  // namespace
