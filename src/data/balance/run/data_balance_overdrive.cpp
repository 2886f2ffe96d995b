/*
 * Gives a ruby price by unlocked chapter and, for an enemy id, a minimum damage and a damage share
 * that both differ for bosses.
 */
#include "data/balance/run/data_balance_overdrive.h"

#include "data/balance/lookup.h"
#include "data/balance/run/data_balance_enemies.h"
#include "data/save/data_save_play.h"

namespace DataBalanceOverdrive {

namespace {

constexpr int priceByChapter[] = {91, 91, 110, 128, 146, 165, 180};
constexpr Band<float> bossMinDamageByStage[] = {{0, 2000}, {3, 2500}};

}  // namespace

int PriceRuby() {
    // Worked out on the first call and then kept until the program ends.
    static const int price = ClampedAt(priceByChapter, DataSavePlay::ChapterUnlocked());
    return price;
}

float GetDamageMin(int enemyId) {
    // Only the boss minimum depends on the stage.
    return IsBossId(enemyId) ? ValueOfBand(bossMinDamageByStage, DataSavePlay::StageTarget())
                             : 3000;
}

float GetDamagePercent(int enemyId) { return IsBossId(enemyId) ? 0.00039f : 0.068f; }

}  // namespace DataBalanceOverdrive
