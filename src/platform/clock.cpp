/*
 * Derives the wall clock and `Monotonic` from one `advanced` count, which moves both, while
 * `wallLead` moves only the wall clock. Virtual time swaps the machine's clocks for a fixed zero.
 */
#include "platform/clock.h"

#include <chrono>

namespace platform::Clock {
namespace {

const auto programStart = std::chrono::steady_clock::now();
bool isVirtual = false;
double advanced = 0;
/// The wall clock's lead over the machine's, or in virtual time over the zero date.
TimeSpan wallLead;

DateTime MachineTime() {
    using namespace std::chrono;
    const auto sinceEpoch = duration_cast<milliseconds>(system_clock::now().time_since_epoch());
    return DateTime::FromUnixMilliseconds(sinceEpoch.count());
}

}  // namespace

DateTime UtcNow() {
    const DateTime base = isVirtual ? DateTime(0, DateKind::Utc) : MachineTime();
    return base + (wallLead + TimeSpan::FromSeconds(advanced));
}

DateTime Now() { return UtcNow().ToLocalTime(); }

DateTime Today() { return Now().Date(); }

double Monotonic() {
    const std::chrono::duration<double> passed = std::chrono::steady_clock::now() - programStart;
    return isVirtual ? advanced : advanced + passed.count();
}

// Adds the gap between wanted and shown time to the lead, leaving `advanced` alone.
void Set(DateTime now) { wallLead = wallLead + (now.ToUniversalTime() - UtcNow()); }

void UseVirtualTime() {
    // Read before the switch, so that the date carries over; `Set` then leaves out what `advanced`
    // already adds.
    const DateTime now = UtcNow();
    isVirtual = true;
    wallLead = {};
    Set(now);
}

bool IsVirtual() { return isVirtual; }

void Advance(double seconds) { advanced += seconds; }

}  // namespace platform::Clock
