/*
 * Times the gaps between drawn pictures during combat and gathers them into windows of at least
 * two seconds. Five bad windows in a row make Judge call DeviceTier::MarkLowEnd, and the next
 * Update then finds the tier low and switches the watcher off.
 */
#include "services/diagnostics/performance_watcher.h"

#include "engine/behaviour.h"
#include "engine/engine.h"
#include "platform/clock.h"
#include "services/device_tier.h"
#include "services/run_status.h"

namespace {

constexpr float windowSeconds = 2;
constexpr float lowAverageFps = 45;
constexpr float stutterFrameSeconds = 0.05f;
constexpr int stutterFramesPerBadWindow = 10;
constexpr int badWindowsToDrop = 5;
constexpr float ignoreFrameSeconds = 0.2f;  // a pause or a load, not the device's pace
constexpr float warmUpSeconds = 15;

}  // namespace

void PerformanceWatcher::Update() {
    // A tier forced by a memory warning does not stop the measuring, since the frame rate may
    // still earn a lasting verdict.
    if (DeviceTier::IsLowEnd() && !DeviceTier::IsForcedOnly()) return SetEnabled(false);
    // Logic keeps its sixty frames a second on a slow device too; only the pictures thin out.
    const std::int64_t picture = Engine::PicturesDrawn();
    // Without a new picture `lastPictureAt` stays as it is, so the next measurement spans the
    // whole gap.
    if (std::exchange(lastPicture, picture) == picture || platform::Clock::IsVirtual()) return;
    const double now = platform::Clock::Monotonic();
    Measure(static_cast<float>(now - std::exchange(lastPictureAt, now)));
}

void PerformanceWatcher::Measure(float seconds) {
    if (!RunStatus::current.inCombat) {
        window = {};
        badWindows = 0;
        combatTime = 0;
    } else if (seconds > ignoreFrameSeconds) {
        // Drops the unfinished window but keeps the run of bad ones and the warm-up.
        window = {};
    } else if (combatTime < warmUpSeconds) {
        combatTime += seconds;
    } else if (Time::Scale() > 0) {
        ++window.frames;
        window.time += seconds;
        window.stutterFrames += seconds > stutterFrameSeconds;
        if (window.time >= windowSeconds) Judge(std::exchange(window, {}));
    }
}

void PerformanceWatcher::Judge(Window full) {
    const float averageFps = full.frames / full.time;
    // The average can hide stutter: ten frames of 0.06 s and 84 of 1/60 s fill 2 s at 47 fps, yet
    // the window is bad.
    const bool bad = averageFps < lowAverageFps || full.stutterFrames >= stutterFramesPerBadWindow;
    // One good window starts the count over, so a short rough patch does not mark the device.
    badWindows = bad ? badWindows + 1 : 0;
    if (badWindows >= badWindowsToDrop) DeviceTier::MarkLowEnd(RoundToInt(averageFps));
}
