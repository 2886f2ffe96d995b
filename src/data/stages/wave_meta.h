#pragma once

#include <span>
#include <string>
#include <vector>

namespace DataResourcePaths {
/// Each holds its maps as "Map-1" and so on. The waves of every mode lie in the campaign's "Waves".
inline const std::string PathMapCampaign = "Datas/Maps/Campaign";
inline const std::string PathMapArena = "Datas/Maps/Arena";
inline const std::string PathMapChallenge = "Datas/Maps/Challenge";
}  // namespace DataResourcePaths

struct WaveFacts {
    int enemies = 0;
    bool isBoss = false;

    friend bool operator==(WaveFacts, WaveFacts) = default;
};

/// What the menus need to know of a wave without loading it and its enemies. The build writes the
/// table, "Datas/WaveMeta".
namespace WaveMeta {

/// "W-0042".
std::string NameOf(int waveId);
std::vector<std::string> NamesOf(std::span<const int> waveIds);
std::string PathOf(const std::string& waveName);

/// From the table; a wave that it lacks is loaded and counted.
WaveFacts FactsOf(const std::string& waveName);
int EnemiesIn(std::span<const std::string> waveNames);
/// Warns if the table is out of date for a wave that has been loaded.
void Check(const std::string& waveName, WaveFacts actual);

}  // namespace WaveMeta
