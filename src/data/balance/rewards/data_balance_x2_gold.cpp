/*
 * Prices the gold timer by the player's target stage and keeps the timer as a saved end time.
 * Because IsAutoX2 compares that moment with the clock, nothing has to count down.
 */
#include "data/balance/rewards/data_balance_x2_gold.h"

#include "data/balance/lookup.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_shop.h"
#include "data/save/data_save_x2_gold.h"
#include "platform/clock.h"

namespace DataBalanceX2Gold {

namespace {

constexpr Band<int> priceByStage[] = {{0, 10},   {10, 20},  {20, 35},  {30, 60},
                                      {40, 100}, {50, 150}, {100, 180}};

}  // namespace

int GetPriceGem() { return ValueOfBand(priceByStage, DataSavePlay::StageTarget()); }

bool IsAutoX2() {
    return DataSaveShop::IsRemovedAds() ||
           platform::Clock::Now() < DataSaveX2Gold::DateAutoX2Gold();
}

void AddTimeAutoX2(double seconds) {
    // Replaces the saved end time, whatever it was.
    DataSaveX2Gold::DateAutoX2Gold.Set(platform::Clock::Now().AddSeconds(seconds));
}

}  // namespace DataBalanceX2Gold
