/*
 * Turns time away into gifts, at hourly rates that grow with the progress path level.
 */
#include "data/balance/rewards/data_balance_offline_rewards.h"

#include <algorithm>
#include <cmath>

#include "data/balance/rewards/data_balance_progress_path.h"
#include "data/save/data_save_offline_rewards.h"

namespace DataBalanceOfflineRewards {

namespace {

constexpr double secondsPerHours = 3600;

}  // namespace

bool IsFastRefillActive() {
    return DataSaveOfflineRewards::IsFirstDay() &&
           DataSaveOfflineRewards::FastRefillUsedSeconds() < FastRefillBudget;
}

// Level 0 earns 1200 an hour, level 10 earns 4200.
float GetGoldSpeedPerHours() { return 300.f * DataBalanceProgressPath::Level() + 1200; }

float GetXpSpeedPerHours() { return (3 * DataBalanceProgressPath::Level() + 10) * 0.9f; }

float GetBlueprintSpeedPerHours() {
    // The minutes per blueprint shrink with the level and stop at 30. Level 10 gives 150 - 220 / 5
    // = 106 minutes, hence 0.5 an hour.
    const int minutesEach = std::max(150 - (20 * DataBalanceProgressPath::Level() + 20) / 5, 30);
    return std::trunc(60.f / minutesEach * 10) / 10;  // one decimal, rounded down
}

// Applies no time limit of its own; the caller passes the seconds that should count.
std::vector<Gift> GetOfflineRewards(double seconds) {
    const std::pair<GiftType, double> hourlyRates[] = {
        {GiftType::Gold, GetGoldSpeedPerHours()},
        {GiftType::XP, GetXpSpeedPerHours()},
        {GiftType::RandomBlueprint, GetBlueprintSpeedPerHours()},
    };
    std::vector<Gift> gifts;
    for (const auto& [type, rate] : hourlyRates) {
        // Fractions are dropped, and a kind that comes to zero is left out: three hours at 0.4
        // blueprints yield one.
        const int amount = static_cast<int>(rate * seconds / secondsPerHours);
        if (amount > 0) gifts.push_back({type, amount});
    }
    return gifts;
}

}  // namespace DataBalanceOfflineRewards
