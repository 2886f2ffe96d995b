/*
 * Detects runs that ended without a clean quit. While a run lasts, the file says that it is
 * running and holds the exit record to use if it dies; BeginRun turns that into a real exit, and
 * EndRun clears the mark. BeginRun has to come first, because it loads the records that the other
 * calls change and write.
 */
#include "platform/system/process_records.h"

#include "platform/build_settings.h"
#include "platform/clock.h"
#include "platform/storage/json.h"
#include "platform/system/memory.h"

namespace platform {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ExitRecord, reason, status, importance, pssKb, rssKb, timestamp,
                                   summary, description, processName, trace)

namespace ProcessRecords {
namespace {

constexpr const char* fileName = "process.json";
constexpr std::size_t exitsKept = 16;
constexpr int foregroundImportance = 100;

struct Records {
    bool running = false;
    ExitRecord ifKilled;
    std::vector<ExitRecord> exits;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Records, running, ifKilled, exits)

Records records;

}  // namespace

void BeginRun() {
    records = ReadRecord<Records>(fileName);
    // The mark is cleared before AddExit writes the file, so a kill right after that write does
    // not count the same exit twice.
    if (std::exchange(records.running, false)) {
        AddExit(records.ifKilled);
    }
    records.running = true;
    // Also the write that puts the running mark on disk, so even a run killed before its first
    // summary is noticed.
    SetStateSummary("");
}

void EndRun() {
    records.running = false;
    WriteRecord(fileName, records);
}

void SetStateSummary(const std::string& summary) {
    const int residentKb = Memory::ResidentKb();
    // Prepared ahead, since a killed process cannot write anything. The resident size stands in
    // both memory fields.
    records.ifKilled = {
        .reason = ExitRecord::signaled,
        .importance = foregroundImportance,
        .pssKb = residentKb,
        .rssKb = residentKb,
        .timestamp = Clock::UtcNow().ToUnixMilliseconds(),
        .summary = summary,
        .description = "ended without a clean quit",
        .processName = Settings().identifier,
    };
    WriteRecord(fileName, records);
}

std::vector<ExitRecord> Exits() { return records.exits; }

void AddExit(const ExitRecord& record) {
    records.exits.push_back(record);
    // A 17th record pushes out the first, which is the oldest.
    if (records.exits.size() > exitsKept) {
        records.exits.erase(records.exits.begin());
    }
    WriteRecord(fileName, records);
}

}  // namespace ProcessRecords
}  // namespace platform
