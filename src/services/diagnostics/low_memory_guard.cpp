/*
 * Polls memory usage and acts when it changes to a level other than normal. Handle trims the pool
 * and lowers the device tier at once; a critical level also starts a poll that waits until
 * CanUnloadNow agrees and then gives freed memory back. The `last...At` times space these steps
 * out, and `count` ties an unload's report to the trim before it.
 */
#include "services/diagnostics/low_memory_guard.h"

#include "app/pool/pooling_manager.h"
#include "app/scenes/screen_loading.h"
#include "engine/core/enum_names.h"
#include "platform/clock.h"
#include "services/analytics/game_analyser.h"
#include "services/app_phase.h"
#include "services/device_tier.h"
#include "services/quiet_moments.h"
#include "services/reminders/reminder_manager.h"
#include "services/run_status.h"

using platform::MemoryUsage;

namespace {

constexpr float minIntervalSeconds = 20;
constexpr float unloadCooldownSeconds = 120;
constexpr float afterLoadSeconds = 15;
constexpr float pendingMaxAgeSeconds = 60;
constexpr float cooldownGraceSeconds = 30;
constexpr float pendingPollSeconds = 1;
constexpr int keepIdlePerId = 4;
constexpr std::string_view LevelUnload = "Unload";
constexpr std::string_view OverlayUnload = "lowmem_unload";

int MsSince(double start) {
    return RoundToInt(static_cast<float>(platform::Clock::Monotonic() - start) * 1000);
}

GameAnalyser::LowMemory BeginReport(std::string_view level, int nth) {
    return {.map = RunStatus::current.map,
            .wave = RunStatus::current.waveName,
            .level = std::string(level),
            .memMb = platform::Memory::ResidentMb(),
            .count = nth,
            .phase = AppPhase::Base()};
}

}  // namespace

Routine LowMemoryGuard::IEWatchMemory() {
    for (MemoryUsage before = MemoryUsage::Normal;;) {
        co_await RealSeconds(pendingPollSeconds);
        const MemoryUsage usage = platform::Memory::Usage();
        // Only a change of level counts, so usage that stays critical is handled once. As `before`
        // starts at normal, a shortage already there at launch is handled too.
        if (std::exchange(before, usage) != usage && usage != MemoryUsage::Normal) Handle(usage);
    }
}

void LowMemoryGuard::OnPause(bool paused) {
    inBackground = paused;
    // Stays set after the game returns, so that an unload under way learns of a pause that is
    // already over.
    pausedDuringUnload |= paused;
}

/// A warning is acted on in full once in a while; a critical one may ask for memory to be given
/// back also in between.
void LowMemoryGuard::Handle(MemoryUsage level) {
    const float now = Time::RealNow();
    // With a warning at 100 s and critical ones at 105 s and 110 s, the first trims, the second
    // starts the poll without a trim, and the third does nothing.
    const bool inFull = now - lastHandledAt >= minIntervalSeconds;
    if (inFull) {
        lastHandledAt = now;
        Trim(level);
    }
    if (level != MemoryUsage::Critical) return;
    if (!inFull && now - lastCriticalAt < minIntervalSeconds) return;
    lastCriticalAt = now;
    Restart(pendingUnload, IEPollPendingUnload(count));
}

void LowMemoryGuard::Trim(MemoryUsage level) {
    // Begun before the trim, so that the report shows the memory in use when the warning came.
    auto report = BeginReport(EnumName(level), ++count);
    const double start = platform::Clock::Monotonic();
    report.trimmed = PoolingManager::TrimIdle(keepIdlePerId);
    DeviceTier::ForceTier(true);
    report.durMs = MsSince(start);
    GameAnalyser::LogLowMemory(report);
}

bool LowMemoryGuard::CanUnloadNow() const {
    using namespace AppPhase;
    const bool inPassing = Base() == PhaseBoot || Base() == PhaseLogon || Base() == PhaseSceneLoad;
    return Time::RealNow() - lastUnloadAt >= unloadCooldownSeconds && !inPassing && !inBackground &&
           Overlay().empty() && !ScenesManager::IsLoading() && !ScreenLoading::IsClosingCover() &&
           !ReminderManager::IsOverlayAnnounced();
}

Routine LowMemoryGuard::IEPollPendingUnload(int nth) {
    const float pendingSince = Time::RealNow();
    // With the last unload at 100 s and a warning at 110 s, the age limit would end the wait at
    // 170 s, before the cooldown is over at 220 s. The second term extends it to 250 s.
    const float deadline = std::max(pendingSince + pendingMaxAgeSeconds,
                                    lastUnloadAt + unloadCooldownSeconds + cooldownGraceSeconds);
    while (Time::RealNow() <= deadline) {
        // A scene load has just freed what there was to free.
        const float loaded = ScenesManager::LastLoadFinishedRealtime();
        // Also true for a load that finishes during the wait, as the difference is then negative.
        // A negative `loaded` is no finished load.
        if (loaded >= 0 && pendingSince - loaded < afterLoadSeconds) co_return;
        if (CanUnloadNow()) {
            // Started apart from the `pendingUnload` handle, which Handle restarts, so that a new
            // warning does not replace an unload halfway.
            Run(IEUnloadUnusedAssets(nth));
            co_return;
        }
        co_await RealSeconds(pendingPollSeconds);
    }
}

Routine LowMemoryGuard::IEUnloadUnusedAssets(int nth) {
    // Set before the first wait, so that the cooldown already holds while this unload runs.
    lastUnloadAt = Time::RealNow();
    pausedDuringUnload = false;
    auto report = BeginReport(LevelUnload, nth);
    const double start = platform::Clock::Monotonic();
    // An overlay counts as risky and is pushed at once, so a process that dies during the unload
    // leaves this phase in its summary.
    AppPhase::SetOverlay(OverlayUnload);
    co_await NextFrame();  // what the pool let go of is destroyed at this frame's end
    platform::Memory::ReturnFreed();
    AppPhase::ClearOverlay(OverlayUnload);

    report.heavy = true;
    report.memMb = platform::Memory::ResidentMb();
    // A pause would add time spent in the background, so -1 stands in for a duration that means
    // nothing.
    report.durMs = pausedDuringUnload ? -1 : MsSince(start);
    GameAnalyser::LogLowMemory(report);
}
