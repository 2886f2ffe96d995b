/*
 * Works out on first use whether the device is weak, from the saved verdict or its memory, and
 * caches the answer for the launch. Two calls can change it later: MarkLowEnd, which counts
 * strikes towards a saved verdict, and ForceTier, which saves nothing.
 */
#include "services/device_tier.h"

#include "data/save/saved.h"
#include "platform/device.h"
#include "services/analytics/game_analyser.h"
#include "services/run_status.h"

namespace DeviceTier {
namespace {

constexpr int enoughMemoryMb = 3000;
constexpr int strikesToPersist = 2;
constexpr Saved<bool> savedLowEnd{"GraphicsLowEnd"};
constexpr Saved<int> strikes{.key = "GraphicsLowEndStrike", .range = SavedRange::amount};

std::optional<bool> isLowEnd;
bool forcedOnly = false;

bool IsLowAtLaunch() { return savedLowEnd() || IsLowRam(); }

}  // namespace

bool IsLowRam() {
    const int memoryMb = platform::Device().memoryMb;
    return memoryMb > 0 && memoryMb < enoughMemoryMb;
}

bool IsLowEnd() {
    if (!isLowEnd) isLowEnd = IsLowAtLaunch();
    return *isLowEnd;
}

bool IsForcedOnly() { return forcedOnly; }

void MarkLowEnd(int avgFps) {
    // A forced tier does not end the call here, so a measured slowdown still earns its strike
    // after a memory warning.
    if (IsLowEnd() && !forcedOnly) return;
    isLowEnd = true;
    forcedOnly = false;
    strikes.Add(1);
    const bool persisted = strikes() >= strikesToPersist;
    if (persisted) savedLowEnd.Set(true);
    platform::Preferences::Save();
    GameAnalyser::LogPerfDrop(RunStatus::current.map, RunStatus::current.waveName,
                              platform::Device().model, strikes(), persisted, avgFps);
}

void ForceTier(bool low) {
    // An unset tier equals neither value, so a first call passes. A tier already low returns here
    // and keeps its measured verdict from turning into a forced one.
    if (isLowEnd == low) return;
    forcedOnly = low && !IsLowAtLaunch();
    isLowEnd = low;
}

}  // namespace DeviceTier
