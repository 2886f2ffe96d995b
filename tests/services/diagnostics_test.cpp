/*
 * Feeds the diagnostics with invented exit records, thread dumps, memory levels and frame times,
 * then reads back the analytics events, preferences and files that result. Exit records and
 * settings are put in place before the first `Instance()`. Running frames then moves the work
 * along, save for the performance watcher, which is handed its frame times directly. `AppPhase`,
 * `RunStatus::current` and `DeviceTier` are shared by the whole process, and no test here restores
 * them.
 */
#include "app/startup.h"
#include "engine/render/effects/particle_system.h"
#include "platform/build_settings.h"
#include "platform/storage/files.h"
#include "platform/system/process_records.h"
#include "services/app_phase.h"
#include "services/device_tier.h"
#include "services/diagnostics/exit_info_reporter.h"
#include "services/diagnostics/exit_trace_parser.h"
#include "services/diagnostics/low_memory_guard.h"
#include "services/diagnostics/performance_watcher.h"
#include "services/run_status.h"
#include "services/services_fixture.h"

namespace Records = platform::ProcessRecords;

class DiagnosticsTest : public ServicesTest {
protected:
    /// What the next launch would record of this run if it were killed now.
    static std::string SummaryIfKilled() {
        return FileRecords("process.json").at(0).at("ifKilled").at("summary");
    }

    static void AddExit(int reason, double daysAgo) {
        const auto when = platform::Clock::UtcNow().AddDays(-daysAgo);
        Records::AddExit({.reason = reason, .timestamp = when.ToUnixMilliseconds()});
    }
};

TEST_F(DiagnosticsTest, OnlyRiskyPhasesAreWrittenAtOnce) {
    platform::Settings().version = "9";
    ExitInfoReporter::Instance();
    AppPhase::SetBase("boot");
    AppPhase::SetBase("play");
    // The move to "play" waits to be written, so a kill now would still be put down to "boot".
    EXPECT_EQ(SummaryIfKilled(), "boot|9");
    // An ad is written at once and takes the waiting "play" along. Clearing an overlay by another
    // name leaves the ad in place, and ending it waits like a base phase, so the file says
    // "play+ad" until a second has passed.
    AppPhase::SetOverlay("ad");
    AppPhase::ClearOverlay("lowmem_unload");
    AppPhase::SetOverlay("");
    EXPECT_EQ(SummaryIfKilled(), "play+ad|9");
    RunSeconds(1);
    EXPECT_EQ(SummaryIfKilled(), "play|9");
}

TEST_F(DiagnosticsTest, ReportsFiveRecentExitsOnceTheRunIsOver) {
    // A stamp far in the future must not silence the reports.
    platform::Files::Write("exit_info_last_ts", "99999999999999");
    AddExit(1, 8);
    // `size()` is read before each exit is added and counts the eight-day-old one, so the ages run
    // from 0.9 down to 0.4 days, oldest first. The old exit is left out of the report, and only
    // five of these six fit, so reason 7 goes unsent.
    for (const int reason : {2, 3, 4, 5, 17, 7}) AddExit(reason, 1 - Records::Exits().size() * 0.1);
    AppPhase::SetBase("play");
    ExitInfoReporter::Instance();
    RunSeconds(25);
    EXPECT_THAT(Sent("app_exit", "reason"), IsEmpty());

    RunStatus::current.endedInThisScene = true;
    RunSeconds(2);
    EXPECT_THAT(Sent("app_exit", "reason"),
                ElementsAre("signaled", "low_memory", "crash", "crash_native", "r17"));
    // Index 5 is the exit with reason 17, the last one sent. The stamp stops there, so the exit
    // with reason 7 is still newer than it.
    EXPECT_EQ(platform::Files::Read("exit_info_last_ts"),
              std::to_string(Records::Exits()[5].timestamp));
}

TEST_F(DiagnosticsTest, ReadsTwoTracesALaunch) {
    // Three such exits, yet only two events carry a hint. An exit without a trace uses up one of
    // the two as well.
    for (const int daysAgo : {3, 2, 1}) AddExit(platform::ExitRecord::notResponding, daysAgo);
    AppPhase::SetBase("menu");
    ExitInfoReporter::Instance();
    RunSeconds(30);
    EXPECT_THAT(Sent("app_exit", "anr_hint"), ElementsAre("no_trace", "no_trace"));
}

TEST(ExitTraceParser, CondensesTheMainThread) {
    using namespace ExitTraceParser;
    // The block of "main" ends before "last", so the `WebView` frame there cannot sway the hint.
    // The `Object.wait` frame is passed over, and `app.os.QueuedWork.finish(Q:1)` shrinks to
    // `QueuedWork.finish`.
    const auto block = MainBlockFromText(
        "\"other\"\n  at a.B.c(B)\n\n\"main\" prio=5\n  at java.lang.Object.wait(Native)\n"
        "  at app.os.QueuedWork.finish(Q:1)\n  at Main.run(M:2)\n\n\"last\"\n  at x.WebView.z(Y)");
    EXPECT_EQ(CompactTopFrames(*block, 3), "QueuedWork.finish>Main.run");
    EXPECT_EQ(HintOf(block), "queued_work");
    EXPECT_EQ(HintOf(MainBlockFromText("\"other\"")), "no_main");
    // Native frames give library and function, so `base.apk!libfoo.so (ns::Draw(int)+8)` becomes
    // `libfoo:Draw`. The libc frame is skipped, and a build id is no function name, which leaves
    // `?`.
    EXPECT_EQ(CompactTopFrames("\"main\"\n native: #0 pc 1 /lib/libc.so (read+4)\n"
                               " native: #1 pc 2 /app/base.apk!libfoo.so (ns::Draw(int)+8)\n"
                               " native: #2 pc 3 /lib/libbar.so (BuildId: 1)",
                               3),
              "libfoo:Draw>libbar:?");
}

TEST_F(DiagnosticsTest, ShortMemoryThinsEffectsAndUnloadsWhenItIsSafe) {
    using platform::MemoryUsage;
    const auto warn = [](MemoryUsage usage, float seconds) {
        platform::Memory::Pretend(usage);
        RunSeconds(seconds);
    };
    AppPhase::SetBase("menu");
    AppPhase::SetOverlay("ad");
    LowMemoryGuard::Instance();
    warn(MemoryUsage::High, 5);
    // Critical memory under the ad brings no event yet. The unload waits until the overlay is gone
    // and the game is no longer paused.
    warn(MemoryUsage::Critical, 5);
    EXPECT_THAT(Sent("low_memory", "level"), ElementsAre("High"));
    AppPhase::SetOverlay("");
    Game::SetPaused(true);
    RunSeconds(2);
    EXPECT_THAT(Sent("low_memory", "level"), ElementsAre("High"));
    Game::SetPaused(false);
    RunSeconds(2);
    EXPECT_THAT(Sent("low_memory", "level"), ElementsAre("High", "Unload"));

    // Acted on in full, a critical warning asks again, however soon after the last critical one.
    warn(MemoryUsage::Normal, 8);
    warn(MemoryUsage::Critical, 115);
    EXPECT_THAT(Sent("low_memory", "level"), ElementsAre("High", "Unload", "Critical", "Unload"));

    EXPECT_TRUE(DeviceTier::IsForcedOnly());
    // Half of 7 is 3.5, and 4 is expected. `Build` already returns a clone, so a clone of that one
    // must not end up halved twice, at 2.
    const auto effect = Build("{ParticleQualityScaler: {}, ParticleSystem: {maxParticles: 7}}");
    EXPECT_EQ(effect->Clone()->Get<ParticleSystem>()->maxParticles, 4);
}

TEST_F(DiagnosticsTest, TenSlowSecondsInARowMarkTheDevice) {
    // One strike is stored beforehand, so a single further drop is enough to set `GraphicsLowEnd`.
    platform::Preferences::SetInt("GraphicsLowEndStrike", 1);
    RunStatus::current.inCombat = true;
    const auto play = [](int seconds, int fps) {
        // 1/32 and 1/64 are exact as floats, so the frames add up to whole seconds without
        // drifting around the ten-second limit.
        for (int frame = 0; frame < seconds * fps; ++frame)
            PerformanceWatcher::Instance()->Measure(1.f / fps);
    };
    // The first 15 seconds do not count, or these 23 slow ones would mark the device. Two fast
    // seconds then break the row of 8, the next 8 start anew, and the last 2 make it ten.
    play(15 + 8, 32);
    play(2, 64);
    play(8, 32);
    EXPECT_FALSE(DeviceTier::IsLowEnd());
    play(2, 32);
    EXPECT_THAT(Sent("perf_drop", "fps"), ElementsAre("32"));
    EXPECT_EQ(platform::Preferences::GetInt("GraphicsLowEnd"), 1);
}

TEST_F(DiagnosticsTest, AnExplosionHasFewerParticlesOnAWeakDevice) {
    const auto sparksOfAnExplosion = [] {
        const Ref<Node> explosion = Spawn("Effects/Explosion");
        RunFrames(3);
        return explosion->Find("Sparks")->Get<ParticleSystem>()->Count();
    };
    const int all = sparksOfAnExplosion();
    DeviceTier::ForceTier(true);
    EXPECT_EQ(sparksOfAnExplosion(), all / 2);
    // Without this, an effect with no particles would pass, as 0 equals 0 / 2.
    EXPECT_GT(all, 2);
}
