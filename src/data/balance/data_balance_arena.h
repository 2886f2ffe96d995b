#pragma once

namespace DataBalanceArena {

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
