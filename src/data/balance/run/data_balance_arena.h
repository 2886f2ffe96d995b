#pragma once

#include <array>
#include <vector>

#include "data/gift.h"

namespace DataBalanceArena {

/// The tiers of the league, from 0 up.
inline constexpr int RankNumber = 10;
inline constexpr int MaxRoomCount = 50;
/// In a smaller room nobody changes tier.
inline constexpr int MinRoomCount = 10;

/// Places count from 1. Those between the two keep their tier.
struct Split {
    int lastPromoted;
    int lastSafe;
};
inline constexpr std::array<Split, RankNumber> RankSummarySplit{{{20, 45},
                                                                 {15, 45},
                                                                 {15, 45},
                                                                 {10, 45},
                                                                 {10, 45},
                                                                 {10, 45},
                                                                 {10, 45},
                                                                 {10, 45},
                                                                 {10, 45},
                                                                 {10, 45}}};
/// In minutes, by tier.
inline constexpr std::array<int, RankNumber> SeasonTime{1440,  2880,  4320,  7200,  10080,
                                                        11520, 12960, 14400, 15840, 17280};

/// The tier after a season that ended on that place in a room of `roomCount` players.
int GetNextRank(int rankIndex, int place, int roomCount);
/// Medals, then rubies. Nothing for a place that no room has.
std::vector<Gift> GetRewards(int rankIndex, int place);
int GetRandomMapIndex(int rank);

/// The points for one kill, by the enemy's pool id.
constexpr int GetArenaPlayScore(int enemyId) {
    struct Band {
        int below;
        int points;
    };
    constexpr Band bands[] = {{31000, 45}, {36000, 125}, {37000, 325}, {38000, 900},
                              {39000, 30}, {39001, 1},   {40000, 1500}};
    for (const Band& band : bands) {
        if (enemyId < band.below) return band.points;
    }
    return 1;
}

}  // namespace DataBalanceArena
