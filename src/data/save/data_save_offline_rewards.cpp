/*
 * Measures how long the player has been away and keeps the clocks behind the offline rewards.
 * GetTimeOffline turns the time since the last collect into rewarded seconds and ResetTime
 * restarts that clock, so the reward has to be worked out first.
 */
#include "data/save/data_save_offline_rewards.h"

#include "app/my_library.h"
#include "data/balance/rewards/data_balance_offline_rewards.h"
#include "data/save/data_save_play.h"
#include "engine/core/math.h"

namespace DataSaveOfflineRewards {

using namespace DataBalanceOfflineRewards;

void StampFirstOpenIfNew() {
    const bool isStamped = MyLibrary::GetTotalSecondsTravelTime(keyFirstOpen) != -1;
    if (DataSavePlay::StageTarget() <= 0 && !isStamped) {
        MyLibrary::UpdateSystemTimeSaved(keyFirstOpen);
    }
}

bool IsFirstDay() {
    constexpr double secondsPerDay = 86400;
    const double age = MyLibrary::GetTotalSecondsTravelTime(keyFirstOpen);
    return age >= 0 && age < secondsPerDay;
}

double GetTimeOffline() {
    const double elapsed = MyLibrary::GetTotalSecondsTravelTime(keyTimeOffline);
    if (elapsed < 0) return MaxTimeOffline;
    return std::min(elapsed * (IsFastRefillActive() ? FastRefillScale : 1), MaxTimeOffline);
}

void ResetTime() {
    // Read before the stamp is renewed, or it would be about 0.
    const double elapsed = MyLibrary::GetTotalSecondsTravelTime(keyTimeOffline);
    MyLibrary::UpdateSystemTimeSaved(keyTimeOffline);
    // A wait of MaxTimeOffline or more fills up at normal pace too, so it uses up no fast refill.
    if (IsFastRefillActive() && elapsed > 0 && elapsed < MaxTimeOffline) {
        FastRefillUsedSeconds.Add(RoundToInt(std::min(elapsed, FastRefillTime)));
    }
}

void DailyReset() {
    TimelessFreeCollectCount.Set(0);
    TimelessRubyCollectCount.Set(0);
}

}  // namespace DataSaveOfflineRewards
