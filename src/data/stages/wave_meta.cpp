/*
 * Answers how many enemies a wave has and whether it is a boss wave, by name. The built table is
 * asked first, and the wave asset is loaded only when the table has no entry. Names made by NameOf
 * serve both as table keys and as the last part of the asset path, so both must keep the same
 * form.
 */
#include "data/stages/wave_meta.h"

#include <map>

#include <fmt/format.h>

#include "engine/behaviour.h"
#include "engine/core/log.h"
#include "engine/resources/asset.h"
#include "engine/resources/resources.h"
#include "play/run/waves/wave.h"

namespace WaveMeta {

namespace {

struct WaveMetaTable : Asset {
    void Describe(Fields& fields) override { fields("enemies", enemies)("bosses", bosses); }

    std::map<std::string, int> enemies;
    std::vector<std::string> bosses;
};
REGISTER_ASSET(WaveMetaTable);

std::optional<WaveFacts> FromTable(const std::string& waveName) {
    const auto* table = Resources::Load<WaveMetaTable>("Datas/WaveMeta");
    if (!table || !table->enemies.contains(waveName)) return std::nullopt;
    // The enemies map decides whether a wave is known; a name found only among the bosses counts
    // as missing.
    return WaveFacts{table->enemies.at(waveName), std::ranges::count(table->bosses, waveName) > 0};
}

}  // namespace

// Four digits is the least width: 42 gives W-0042, 12345 gives W-12345.
std::string NameOf(int waveId) { return fmt::format("W-{:04}", waveId); }

std::vector<std::string> NamesOf(std::span<const int> waveIds) {
    std::vector<std::string> names;
    for (const int id : waveIds) names.push_back(NameOf(id));
    return names;
}

std::string PathOf(const std::string& waveName) {
    return DataResourcePaths::PathMapCampaign + "/Waves/" + waveName;
}

WaveFacts FactsOf(const std::string& waveName) {
    if (const auto facts = FromTable(waveName)) return *facts;
    const auto* wave = Resources::Load<Wave>(PathOf(waveName));
    // A wave in neither place counts as no enemies and no boss.
    return wave ? wave->Facts() : WaveFacts{};
}

int EnemiesIn(std::span<const std::string> waveNames) {
    int total = 0;
    // A wave that appears twice in the list is counted twice.
    for (const std::string& name : waveNames) total += FactsOf(name).enemies;
    return total;
}

void Check(const std::string& waveName, WaveFacts actual) {
    // A wave missing from the table falls back to `actual` and so equals it: only a wrong entry
    // warns, not an absent one.
    if (FromTable(waveName).value_or(actual) != actual) {
        Log::Warning("Datas/WaveMeta is out of date for {}: build again", waveName);
    }
}

}  // namespace WaveMeta
