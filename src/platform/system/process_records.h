#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// How an earlier run ended.
struct ExitRecord {
    static constexpr int signaled = 2;
    static constexpr int notResponding = 6;

    int reason = 0;
    int status = 0;
    int importance = 0;
    int pssKb = 0;
    int rssKb = 0;
    std::int64_t timestamp = 0;  // Unix milliseconds
    std::string summary;
    std::string description;
    std::string processName;
    std::string trace;
};

/// Kept in "process.json". A run that ends without `EndRun` becomes an exit record at the next
/// `BeginRun`, dated by the last summary it set.
namespace ProcessRecords {

void BeginRun();
void EndRun();

/// What this run is doing, in a few words.
void SetStateSummary(const std::string& summary);

/// The latest 16, oldest first.
std::vector<ExitRecord> Exits();
void AddExit(const ExitRecord& record);

}  // namespace ProcessRecords
}  // namespace platform
