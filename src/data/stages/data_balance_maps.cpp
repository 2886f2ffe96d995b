/*
 * Turns a stage, rank or challenge into lists of wave ids loaded from "Datas/Stages", and works
 * out the missions' kill goals and rewards. Campaign stages are joined from the chapter files into
 * one list on first use, and enemy counts come from WaveMeta by wave name. The mission text and
 * the completion check share one kill formula, so what the player reads is what is tested. The
 * speed factors depend on the current GameSetup state and are worked out anew at each call.
 */
#include "data/stages/data_balance_maps.h"

#include "app/language/language_manager.h"
#include "data/balance/data_balance_play.h"
#include "data/stages/wave_meta.h"
#include "engine/behaviour.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/resources/asset.h"
#include "engine/resources/resources.h"
#include "play/run/game_setup.h"

namespace DataBalanceMaps {

namespace {

using DataBalancePlay::NumberChapter;
using DataBalancePlay::stagesPerChapter;

constexpr int missionCount = 3;
/// The kills that each mission asks for, in hundredths of the stage's enemies, by level.
constexpr int killShares[][missionCount] = {{20, 55, 98}, {35, 68, 99}, {50, 80, 100}};

// The reward is base + perChapter * chapter index + perStage * stage index, before the level's
// factor.
struct Bonus {
    int base;
    int perChapter;
    int perStage;
};
constexpr Bonus bonuses[missionCount] = {{200, 0, 400}, {400, 0, 800}, {60, 20, 0}};
constexpr float bonusByLevel[] = {1, 1.5f, 2};

constexpr int slowZoneStages = 10;
constexpr float slowZoneMoveSpeed = 0.64f;
constexpr float slowZoneBulletSpeed = 0.9f;

/// One file of "Datas/Stages".
struct StageLists : Asset {
    void Describe(Fields& fields) override { fields("lists", lists); }
    void OnLoaded() override {
        // Refusing empty lists here is what lets TrialWaves take the front one and the arena draw
        // from at least one.
        if (lists.empty() || std::ranges::any_of(lists, &WaveIds::empty)) {
            throw std::runtime_error("a list of waves is empty");
        }
    }

    WaveLists lists;
};
REGISTER_ASSET(StageLists);

const WaveLists& ListsOf(const std::string& name) {
    return Resources::Require<StageLists>("Datas/Stages/" + name).lists;
}

/// A chapter or tier without a file of its own plays the first one's lists.
const WaveLists& ListsOf(const std::string& family, int index) {
    // Index 2 of "Arena" looks for "Arena 3", and plays "Arena 1" if there is none.
    const std::string name = family + " " + std::to_string(index + 1);
    return ListsOf(Resources::Exists("Datas/Stages/" + name) ? name : family + " 1");
}

// Keeps lookups inside the three-row level tables: a mode of 5 counts as 2.
int LevelIndex(int stageMode) { return Clamp(stageMode, 0, 2); }
int MissionIndex(int mission) { return Clamp(mission, 0, missionCount - 1); }

// Whole-number division rounds down: 50 enemies at level 0 ask for 10, 27 and 49 kills.
int KillsAsked(int enemies, int stageMode, int mission) {
    return enemies * killShares[LevelIndex(stageMode)][MissionIndex(mission)] / 100;
}

bool IsInSlowZone() {
    return GameSetup::GameMode == GameMode::Campaign &&
           GameCampaignSetup::StageIndex < slowZoneStages;
}

}  // namespace

const WaveLists& AllCampaignMaps() {
    // Built once and kept, so the returned reference stays valid. A chapter file with too few
    // lists makes at() throw.
    static const WaveLists stages = [] {
        WaveLists all;
        for (int stage = 0; stage < NumberChapter * stagesPerChapter; ++stage) {
            all.push_back(
                ListsOf("Chapter", stage / stagesPerChapter).at(stage % stagesPerChapter));
        }
        return all;
    }();
    return stages;
}

const WaveLists& LisLisWaveChallengeRescue() { return ListsOf("Rescue"); }
const WaveLists& LisLisWaveChallengeProtect() { return ListsOf("Protect"); }
const WaveLists& ArenaLists(int rank) { return ListsOf("Arena", rank); }
const WaveIds& TrialWaves() { return ListsOf("Trial").front(); }

// The result is an index into ArenaLists(rank), not a wave id.
int GetListMapArenaRandom(int rank) {
    return gameRandom.Range(0, static_cast<int>(ArenaLists(rank).size()));
}

std::vector<std::string> GetListWaves(int stage, int stageTest, const WaveIds* waveIds) {
    // A test stage wins over a given list.
    if (stageTest < 0 && waveIds && !waveIds->empty()) return WaveMeta::NamesOf(*waveIds);
    const WaveLists& stages = AllCampaignMaps();
    const int last = static_cast<int>(stages.size()) - 1;
    // Test stage 3 reads index 2, while 0 and 1 both read the first stage. A stage past the end
    // plays the last one.
    return WaveMeta::NamesOf(stages[Clamp(stageTest >= 0 ? stageTest - 1 : stage, 0, last)]);
}

int GetBonus(int stageIndex, int stageMode, int missionIndex) {
    const Bonus& bonus = bonuses[MissionIndex(missionIndex)];
    // Stage index 4, mission 0 gives 200 + 400 * 4 = 1800, which level 1 raises by 1.5 to 2700.
    // The chapter index is a whole-number division, so that part grows only at chapter borders.
    const int amount = bonus.base + bonus.perChapter * (stageIndex / stagesPerChapter) +
                       bonus.perStage * stageIndex;
    return RoundToInt(static_cast<float>(amount) * bonusByLevel[LevelIndex(stageMode)]);
}

int GetEnemyCount(int stageIndex) { return WaveMeta::EnemiesIn(GetListWaves(stageIndex)); }

std::string GetStringInfo(int stageIndex, int stageMode, int missionIndex) {
    const std::string key = Format("txt_mission_{0}", MissionIndex(missionIndex));
    return Format(language::LanguageManager::GetText(key),
                  KillsAsked(GetEnemyCount(stageIndex), stageMode, missionIndex));
}

int GetMissionCompleted(int count, int maxCount, int modeIndex) {
    // Stops at the first goal missed, which relies on each row of killShares rising. At level 0,
    // 30 kills of 50 meet 10 and 27 but not 49, so the result is 1.
    int met = -1;
    while (met + 1 < missionCount && count >= KillsAsked(maxCount, modeIndex, met + 1)) ++met;
    return met;
}

DataSavePlay::Stars IsMissionCompleted(int stageIndex, int stageMode) {
    return DataSavePlay::GetStageStarNumber(stageIndex, stageMode);
}

float GetEnemyMoveSpeedMultiple() { return IsInSlowZone() ? slowZoneMoveSpeed : 1; }
float GetEnemyBulletSpeedMultiple() { return IsInSlowZone() ? slowZoneBulletSpeed : 1; }
// The root makes the change milder than that of the enemies: a move speed of 0.64 gives a scale of
// 0.8.
float GetSlowZoneGunScale() { return std::sqrt(GetEnemyMoveSpeedMultiple()); }

}  // namespace DataBalanceMaps
