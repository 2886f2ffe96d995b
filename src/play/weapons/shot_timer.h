#pragma once

#include <algorithm>
#include <iterator>

#include "engine/scene/game_time.h"

/// Paces a weapon in game time. A new one is due at once.
class ShotTimer {
public:
    void Wait(float seconds) { timeToShot = Time::Now() + seconds; }
    /// Whether the wait is over; if so the next one begins.
    bool Take(float nextWait) {
        if (Time::Now() < timeToShot) return false;
        Wait(nextWait);
        return true;
    }

private:
    float timeToShot = 0;
};

/// A table's entry for a level or rank; beyond either end, that end's.
template <class Table>
auto AtLevel(const Table& table, int level) {
    return table[std::clamp(level, 0, static_cast<int>(std::size(table)) - 1)];
}
