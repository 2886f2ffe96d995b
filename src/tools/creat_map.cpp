/*
 * Deals the campaign's waves out into new stages and writes them to the log as code. BuildStages
 * parts ordinary waves from bosses and fills lisLisMap, which PrintStages reads, so building must
 * come first. Update keeps that order when both switches are set at once.
 */
#include "tools/creat_map.h"

#include <ranges>

#include "engine/core/log.h"
#include "tools/wave_lists.h"

using DataBalanceMaps::AllCampaignMaps;
using DataBalanceMaps::WaveIds;

REGISTER_COMPONENT(CreatMap);

namespace {

constexpr int firstBossWave = 7000;
constexpr int bossEvery = 5;

// Stages count from 0, so the first has a boss, as do 5, 10 and so on.
bool HasBoss(int stage) { return stage % bossEvery == 0; }

size_t QuotaOf(int stage) { return HasBoss(stage) ? 5 : 6; }

WaveIds TakeInOrder(WaveIds& waves, size_t quota) {
    WaveIds taken;
    while (taken.size() < std::min(quota, waves.size())) {
        taken.push_back(waves.front());
        waves.erase(waves.begin());
    }
    return taken;
}

WaveIds TakeAtRandom(WaveIds& waves, size_t quota) {
    WaveIds taken;
    while (taken.size() < quota && !waves.empty()) taken.push_back(TakeRandomWave(waves));
    return taken;
}

void PrintCampaign() {
    std::string text;
    for (const int wave : AllCampaignMaps() | std::views::join) text += std::to_string(wave) + '\n';
    Log::Write(LogLevel::Info, text);
}

}  // namespace

void CreatMap::Describe(Fields& fields) {
    fields("SetUpMapWaveRandom", SetUpMapWaveRandom);
    fields("ShowDebugLisWaveRandom", ShowDebugLisWaveRandom);
    fields("ShowDebugWaveInData", ShowDebugWaveInData);
}

void CreatMap::Update() {
    if (std::exchange(SetUpMapWaveRandom, false)) BuildStages();
    if (std::exchange(ShowDebugLisWaveRandom, false)) PrintStages();
    if (std::exchange(ShowDebugWaveInData, false)) PrintCampaign();
}

void CreatMap::BuildStages() {
    WaveIds ordinary;
    WaveIds bosses;
    for (const int wave : AllCampaignMaps() | std::views::join) {
        (wave < firstBossWave ? ordinary : bosses).push_back(wave);
    }

    lisLisMap.clear();
    int nextBoss = 0;
    for (const auto take : {TakeInOrder, TakeAtRandom}) {
        // Each pass deals from its own copy, so the random stages use the same waves again.
        WaveIds left = ordinary;
        for (int stage = 0; !left.empty(); ++stage) {
            WaveIds waves = take(left, QuotaOf(stage));
            if (HasBoss(stage)) AppendBoss(waves, bosses, nextBoss++);
            // A stage short of its quota is dropped. The boss counts towards it: 4 ordinary waves
            // and a boss make the 5 needed.
            if (waves.size() >= QuotaOf(stage)) lisLisMap.push_back({waves});
        }
        // The second pass begins with the boss that the first used last: after bosses 0, 1 and 2
        // it starts at 2.
        --nextBoss;
    }
}

void CreatMap::PrintStages() const {
    std::string text;
    for (size_t stage = 0; stage < lisLisMap.size(); ++stage) {
        text +=
            fmt::format("new List<int> {{ {} }}{}//{}\n", DisplayLisWave(lisLisMap[stage].lisWave),
                        stage + 1 < lisLisMap.size() ? "," : "", stage);
    }
    Log::Write(LogLevel::Info, text);
}
