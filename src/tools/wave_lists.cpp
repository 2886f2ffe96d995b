/*
 * Formats lists of wave ids and edits them in place: a drawn wave is erased, so repeated draws use
 * each entry at most once, and a boss goes last.
 */
#include "tools/wave_lists.h"

#include <fmt/ranges.h>

#include "data/balance/lookup.h"
#include "engine/core/random.h"

using DataBalanceMaps::WaveIds;

std::string DisplayLisWave(const WaveIds& waves) {
    return fmt::format("{}", fmt::join(waves, ", "));
}

int TakeRandomWave(WaveIds& waves) {
    const auto place = waves.begin() + gameRandom.Range(0, static_cast<int>(waves.size()));
    const int wave = *place;
    waves.erase(place);
    return wave;
}

void AppendBoss(WaveIds& waves, const WaveIds& bosses, int index) {
    if (!bosses.empty()) waves.push_back(ClampedAt(bosses, index));
}
