/*
 * Turns the final place of an arena season into the next tier and into two gifts, read from a
 * table by tier and place bracket. Tier changes also depend on the size of the room, while rewards
 * depend on tier and place alone.
 */
#include "data/balance/run/data_balance_arena.h"

#include <algorithm>

#include "data/stages/data_balance_maps.h"

namespace DataBalanceArena {
namespace {

struct Reward {
    int medals;
    int rubies;
};

// Must stay ascending and end with MaxRoomCount, so that the search in GetRewards finds a bracket
// for each place it lets through.
constexpr std::array lastPlaceOfBracket{1, 2, 4, 10, 45, MaxRoomCount};

/// By tier, then by bracket.
constexpr Reward allRewards[RankNumber][lastPlaceOfBracket.size()] = {
    {{680, 250}, {460, 180}, {320, 120}, {200, 80}, {120, 50}, {60, 20}},
    {{800, 300}, {540, 220}, {380, 150}, {240, 100}, {140, 60}, {70, 20}},
    {{1000, 350}, {680, 250}, {470, 170}, {290, 110}, {170, 70}, {90, 30}},
    {{1250, 400}, {850, 290}, {490, 190}, {370, 130}, {220, 80}, {110, 30}},
    {{1500, 500}, {1010, 360}, {700, 240}, {440, 160}, {260, 100}, {130, 40}},
    {{2000, 600}, {1350, 430}, {940, 290}, {590, 190}, {350, 120}, {180, 50}},
    {{2500, 700}, {1690, 500}, {1180, 330}, {740, 220}, {440, 140}, {220, 60}},
    {{3000, 800}, {2030, 580}, {1410, 390}, {880, 260}, {530, 160}, {270, 60}},
    {{4000, 900}, {2710, 650}, {1890, 430}, {1180, 290}, {710, 180}, {360, 70}},
    {{5000, 1000}, {3380, 720}, {2350, 480}, {1470, 320}, {880, 200}, {440, 80}},
};

}  // namespace

int GetNextRank(int rankIndex, int place, int roomCount) {
    if (roomCount < MinRoomCount) return rankIndex;
    const Split split = RankSummarySplit.at(rankIndex);
    const int change = place <= split.lastPromoted ? 1 : place > split.lastSafe ? -1 : 0;
    // The clamp holds the ends of the league: place 46 in tier 0 stays in tier 0, and a promotion
    // from tier 9 stays in tier 9.
    return std::clamp(rankIndex + change, 0, RankNumber - 1);
}

std::vector<Gift> GetRewards(int rankIndex, int place) {
    if (place < 1 || place > MaxRoomCount) return {};
    // Finds the first bracket whose last place is not below this one. Place 3 passes 1 and 2 and
    // stops at 4, index 2, which in tier 0 pays 320 medals and 120 rubies.
    const auto bracket = std::ranges::lower_bound(lastPlaceOfBracket, place);
    const Reward reward = allRewards[rankIndex][bracket - lastPlaceOfBracket.begin()];
    return {{GiftType::ArenaMedal, reward.medals}, {GiftType::Ruby, reward.rubies}};
}

int GetRandomMapIndex(int rank) { return DataBalanceMaps::GetListMapArenaRandom(rank); }

}  // namespace DataBalanceArena
