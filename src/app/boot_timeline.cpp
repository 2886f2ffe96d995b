/*
 * Stores and reports each step of a launch, and sets the app's phase along the way. `MarkScene0`
 * reports the step stored by the previous launch, then steps overwrite it until `MarkDone` stores
 * "ok".
 */
#include "app/boot_timeline.h"

#include "app/scenes/scenes_manager.h"
#include "data/save/data_save_play.h"
#include "engine/core/math.h"
#include "platform/clock.h"
#include "services/analytics/game_analyser.h"
#include "services/app_phase.h"

namespace BootTimeline {
namespace {

constexpr Saved<std::string> LastStep{"BOOT_LAST_STEP", "none"};

// Stays -1 if `MarkEngineReady` has not run before the boot step is reported.
int engineMs = -1;
// Once a fight has begun, later steps are still reported but no longer stored, so "ok" stands.
bool traceClosed = false;
bool counted = false;

void UpdatePhase(std::string_view step) {
    if (step == "0_boot") AppPhase::SetBase(AppPhase::PhaseBoot);
    if (step == "2_logon") AppPhase::SetBase(AppPhase::PhaseLogon);
    // Boot and logon take effect even during a scene load; menu and fight do not.
    if (ScenesManager::IsLoading()) return;
    if (step == "3b_menu") AppPhase::SetBase(AppPhase::PhaseMenu);
    if (step == "5_combat") AppPhase::SetBase(AppPhase::PhasePlay);
}

void Store(std::string_view step) {
    if (traceClosed) return;
    LastStep.Set(std::string(step));
    PlayerPreferences::Save();
}

void Report(std::string_view step, int ms, const std::string& prev = {}, int fbFail = -1) {
    UpdatePhase(step);
    GameAnalyser::LogBootStep(step, ms, prev, fbFail);
}

}  // namespace

int Ms() { return RoundToInt(platform::Clock::Monotonic() * 1000); }

void MarkEngineReady() { engineMs = Ms(); }

void MarkScene0() {
    CountOpenOnce(false);
    // Read before the count goes up, so the report carries the launches before this one.
    const int fbFail = DataSaveTracking::LaunchesWithoutAnalytics();
    DataSaveTracking::LaunchesWithoutAnalytics.Add(1);
    traceClosed = false;
    // Must come before `Step`, which overwrites the stored step.
    Report("0_boot", engineMs, LastStep(), fbFail);
    Step("1_scene0");
}

void Step(std::string_view step) {
    // A new logon reopens the trace, so the way to the next fight is stored again.
    if (step == "2_logon") traceClosed = false;
    Store(step);
    Report(step, Ms());
}

void MarkDone() {
    Store("ok");
    traceClosed = true;
    Report("5_combat", Ms());
}

void CountOpenOnce(bool saveNow) {
    // A count of 0 after this process has counted means the save was wiped, so the launch is
    // counted again.
    if (counted && DataSaveTracking::CountOpenGame() > 0) return;
    counted = true;
    DataSaveTracking::CountOpenGame.Add(1);
    if (saveNow) PlayerPreferences::Save();
}

}  // namespace BootTimeline
