/*
 * Sends the platform's records of earlier exits to analytics, oldest first, from a routine that
 * waits for a quiet moment before it loads them and again before each report. The time of the last
 * record sent is kept in a mark file, and only newer records count as fresh. Meanwhile Update and
 * OnPause keep the AppPhase summary written.
 */
#include "services/diagnostics/exit_info_reporter.h"

#include <sstream>

#include "app/scenes/screen_loading.h"
#include "data/save/saved.h"
#include "platform/build_settings.h"
#include "platform/clock.h"
#include "platform/storage/files.h"
#include "platform/system/process_records.h"
#include "services/analytics/game_analyser.h"
#include "services/app_phase.h"
#include "services/diagnostics/exit_trace_parser.h"
#include "services/quiet_moments.h"
#include "services/reminders/reminder_manager.h"
#include "services/run_status.h"

using platform::ExitRecord;

namespace {

constexpr float minRealtimeSeconds = 20;
constexpr float quietAfterLoadSeconds = 5;
constexpr float pollSeconds = 1;
constexpr std::size_t maxReportsPerLaunch = 5;
constexpr int maxTracesPerLaunch = 2;
constexpr int framesReported = 3;
constexpr int kbPerMb = 1024;
constexpr std::int64_t minuteMs = 60'000;
constexpr std::int64_t dayMs = 24 * 60 * minuteMs;
constexpr std::int64_t firstRunWindowMs = 7 * dayMs;

/// Holds the time of the newest exit reported. It is a file so that it outlasts a wiped save.
constexpr const char* markFileName = "exit_info_last_ts";
constexpr Saved<std::string> keyLastSeen{"EXIT_INFO_LAST_TS"};  // where older versions kept it

std::int64_t NowMs() { return platform::Clock::UtcNow().ToUnixMilliseconds(); }

bool IsQuietMoment() {
    const bool resting =
        AppPhase::Base() == AppPhase::PhaseMenu ||
        (AppPhase::Base() == AppPhase::PhasePlay && RunStatus::current.endedInThisScene);
    return resting && Time::RealNow() >= minRealtimeSeconds &&
           IsSceneSettled(quietAfterLoadSeconds) && !ScreenLoading::IsClosingCover() &&
           AppPhase::Overlay().empty() && !ReminderManager::IsOverlayAnnounced();
}

/// A mark from the far future would silence every report, so it counts as none.
std::int64_t ReadMark() {
    std::istringstream text(platform::Files::Read(markFileName).value_or(keyLastSeen()));
    std::int64_t mark = 0;
    // The text must be one number and nothing more: "123abc" and an empty text both fail, and
    // reporting then starts seven days back. A mark up to a day ahead still counts, which allows
    // for a clock that was set back a little.
    const bool usable = text >> mark && (text >> std::ws).eof() && mark <= NowMs() + dayMs;
    return usable ? mark : NowMs() - firstRunWindowMs;
}

std::vector<ExitRecord> LoadFreshRecords() {
    std::vector<ExitRecord> records = platform::ProcessRecords::Exits();
    std::erase_if(records, [mark = ReadMark()](auto& record) { return record.timestamp <= mark; });
    // Oldest first, because the mark holds a single time. Of seven fresh records the five oldest
    // are kept, and the two newer ones stay above the mark for the next launch.
    std::ranges::sort(records, {}, &ExitRecord::timestamp);
    records.resize(std::min(records.size(), maxReportsPerLaunch));
    return records;
}

void Report(const ExitRecord& record, bool isAnr) {
    using namespace ExitTraceParser;
    GameAnalyser::AppExit exit{
        .reason = ReasonName(record.reason),
        .status = record.status,
        .importance = record.importance,
        .pssMb = record.pssKb / kbPerMb,
        .rssMb = record.rssKb / kbPerMb,
        .ageMin = std::max<std::int64_t>(0, (NowMs() - record.timestamp) / minuteMs),
        .summary = record.summary,
        .description = record.description,
        .process = ProcessTag(record.processName, platform::Settings().identifier),
    };
    if (isAnr) {
        // HintOf gets the optional itself, since it tells a missing trace from one without a main
        // thread; for the frames both are just empty text.
        const auto block = MainBlockFromText(record.trace);
        exit.anrMain = CompactTopFrames(block.value_or(""), framesReported);
        exit.anrHint = HintOf(block);
    }
    GameAnalyser::LogAppExit(exit);
}

Routine IEWaitForQuiet() {
    while (!IsQuietMoment()) co_await RealSeconds(pollSeconds);
}

/// What is left over waits for the next launch.
Routine IEReport() {
    co_await IEWaitForQuiet();
    int tracesRead = 0;
    for (const ExitRecord& record : LoadFreshRecords()) {
        // Asked again for each record, as the player may have started a run since the last one.
        co_await IEWaitForQuiet();
        const bool isAnr = record.reason == ExitRecord::notResponding;
        // The third such record ends the routine instead of being skipped: reporting a newer one
        // would move the mark past it, and it would be lost.
        if (isAnr && ++tracesRead > maxTracesPerLaunch) co_return;
        Report(record, isAnr);
        // Written after each report, not once at the end, so that a launch that dies midway does
        // not send the same records again.
        platform::Files::Write(markFileName, std::to_string(record.timestamp));
        co_await RealSeconds(isAnr ? pollSeconds : 0);
    }
}

}  // namespace

void ExitInfoReporter::Start() {
    if (AppPhase::HasProcessRecords()) Run(IEReport());
}

void ExitInfoReporter::Update() { AppPhase::Pump(); }

void ExitInfoReporter::OnPause(bool paused) {
    // The system may end a paused game without further notice, so a waiting change is written now,
    // whatever the interval.
    if (paused) AppPhase::FlushNow();
}
