#pragma once

#include <algorithm>
#include <array>

#include "play/weapons/shot_timer.h"

/// The shots of one firing: first those of the cannon's rank, some of them weaker, then those of
/// the ship's multi-shot supplies.
namespace CannonStarShots {

constexpr int StarShotCount(int rank) { return rank <= 0 ? 1 : rank < 4 ? 2 : 3; }

constexpr int TotalShots(int rank, int itemMultipleShot) {
    constexpr int mostShots = 5;
    return std::min(mostShots, std::max(0, itemMultipleShot - 1) + StarShotCount(rank));
}

inline float ShotDamageMultiplier(int rank, int shotIndex) {
    constexpr std::array secondShotByRank{0.f, 0.2f, 0.5f, 1.f};
    constexpr float thirdShot = 0.5f;
    if (shotIndex <= 0 || shotIndex >= StarShotCount(rank)) return 1;
    return shotIndex == 1 ? AtLevel(secondShotByRank, rank) : thirdShot;
}

}  // namespace CannonStarShots
