#pragma once

#include <string>
#include <vector>

#include "data/save/data_save_play.h"

/// Which waves a run is made of, what its missions ask, and how the first stages are eased.
namespace DataBalanceMaps {

using WaveIds = std::vector<int>;
using WaveLists = std::vector<WaveIds>;

/// By stage index.
const WaveLists& AllCampaignMaps();
/// By level; later levels start over.
const WaveLists& LisLisWaveChallengeRescue();
const WaveLists& LisLisWaveChallengeProtect();
const WaveLists& ArenaLists(int rank);
const WaveIds& TrialWaves();
int GetListMapArenaRandom(int rank);

/// The wave names of a stage. A `stageTest` of 0 or more names the stage instead, counted from 1;
/// without one, a list that is not empty is taken as it is.
std::vector<std::string> GetListWaves(int stage, int stageTest = -1,
                                      const WaveIds* waveIds = nullptr);

/// Gold for missions 0 and 1, rubies for mission 2.
int GetBonus(int stageIndex, int stageMode, int missionIndex);
int GetEnemyCount(int stageIndex);
std::string GetStringInfo(int stageIndex, int stageMode, int missionIndex);
/// The last mission that `count` kills of `maxCount` meet; -1 for none.
int GetMissionCompleted(int count, int maxCount, int modeIndex);
DataSavePlay::Stars IsMissionCompleted(int stageIndex, int stageMode);

// The slow zone is the campaign's first chapter. Outside it each of these is 1.
float GetEnemyMoveSpeedMultiple();
float GetEnemyBulletSpeedMultiple();
/// For guns of short reach, which gain most from slow enemies.
float GetSlowZoneGunScale();

}  // namespace DataBalanceMaps
