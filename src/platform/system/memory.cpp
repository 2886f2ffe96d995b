/*
 * Reads memory figures from Linux's /proc files and grades how much the machine has left. A
 * pretended grade comes before everything else, then virtual time, then the real figure.
 */
#include "platform/system/memory.h"

#include <malloc.h>

#include <fstream>
#include <string>

#include "platform/clock.h"

namespace platform::Memory {
namespace {

constexpr int kbPerMb = 1024;
constexpr long highBelowKb = 250 * kbPerMb;
constexpr long criticalBelowKb = 100 * kbPerMb;

std::optional<MemoryUsage> pretended;

std::optional<long> ReadKb(const char* file, std::string_view label) {
    std::ifstream stream(file);
    for (std::string word; stream >> word;) {
        // The number is read only after the label has matched; if none follows, the stream fails
        // and the loop ends.
        if (long kb = 0; word == label && stream >> kb) {
            return kb;
        }
    }
    return std::nullopt;
}

}  // namespace

int ResidentKb() { return static_cast<int>(ReadKb("/proc/self/status", "VmRSS:").value_or(0)); }

int ResidentMb() { return ResidentKb() / kbPerMb; }

void ReturnFreed() { malloc_trim(0); }

MemoryUsage Usage() {
    if (pretended || Clock::IsVirtual()) {
        return pretended.value_or(MemoryUsage::Normal);
    }
    // An unreadable figure counts as exactly the upper limit, which is not below it and so gives
    // Normal. A reading of 200000 KB lies between 102400 and 256000 and gives High.
    const long available = ReadKb("/proc/meminfo", "MemAvailable:").value_or(highBelowKb);
    if (available < criticalBelowKb) {
        return MemoryUsage::Critical;
    }
    return available < highBelowKb ? MemoryUsage::High : MemoryUsage::Normal;
}

void Pretend(std::optional<MemoryUsage> usage) { pretended = usage; }

}  // namespace platform::Memory
