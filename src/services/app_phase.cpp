/*
 * Holds a base phase and an optional overlay and hands them to the platform as one short text. A
 * setter changes the state, marks it pending and tries to push it; what the interval holds back
 * goes out later through Pump or FlushNow. Devices without process records take the same steps but
 * write nothing.
 */
#include "services/app_phase.h"

#include "engine/scene/game_time.h"
#include "platform/build_settings.h"
#include "platform/device.h"
#include "platform/system/process_records.h"

namespace AppPhase {
namespace {

constexpr double pushIntervalSeconds = 1;
constexpr std::size_t maxSummaryBytes = 120;
constexpr int processRecordsApiLevel = 30;

struct State {
    std::string basePhase{PhaseBoot};
    std::string overlay;
    bool pending = false;
    std::string lastPushed;
    // One interval in the past, so that the first push is due even at time 0.
    double lastPushAt = -pushIntervalSeconds;
} state;

bool IsRisky() { return !state.overlay.empty() || state.basePhase == PhaseSceneLoad; }

std::string BuildSummary() {
    // The phase "play" with the overlay "lowmem_unload" in version 1.2 gives
    // "play+lowmem_unload|1.2".
    const std::string overlay = state.overlay.empty() ? "" : "+" + state.overlay;
    return state.basePhase + overlay + "|" + platform::Settings().version;
}

void TryPush(bool ignoreInterval) {
    const double now = Time::PreciseRealNow();
    const bool due =
        ignoreInterval || Time::HasReached(now, state.lastPushAt + pushIntervalSeconds);
    if (!state.pending || !due) return;
    // Cleared before the comparison: a change undone while it waited costs no write and does not
    // restart the interval.
    state.pending = false;
    const std::string summary = BuildSummary();
    if (summary == state.lastPushed) return;
    state.lastPushed = summary;
    state.lastPushAt = now;
    if (HasProcessRecords()) {
        platform::ProcessRecords::SetStateSummary(summary.substr(0, maxSummaryBytes));
    }
}

void Change(std::string& field, std::string_view value) {
    field = value;
    state.pending = true;
    // IsRisky sees the new value, so entering a risky state is written at once, while leaving it
    // may wait.
    TryPush(IsRisky());
}

}  // namespace

const std::string& Base() { return state.basePhase; }

const std::string& Overlay() { return state.overlay; }

void SetBase(std::string_view phase) {
    if (!phase.empty()) Change(state.basePhase, phase);
}

void SetOverlay(std::string_view overlay) { Change(state.overlay, overlay); }

void ClearOverlay(std::string_view overlay) {
    if (state.overlay == overlay) SetOverlay("");
}

void ResetOnLoad() { state = {}; }

void Pump() { TryPush(false); }

void FlushNow() { TryPush(true); }

bool HasProcessRecords() { return platform::Device().apiLevel >= processRecordsApiLevel; }

}  // namespace AppPhase
