/*
 * Decides whether the login calendar still has a gift to claim, and looks gifts up by day.
 */
#include "data/balance/rewards/data_balance_daily_login.h"

#include "data/balance/lookup.h"
#include "data/save/data_save_daily_login.h"
#include "platform/clock.h"

namespace DataBalanceDailyLogin {

bool IsOpen() { return DataSaveDailyLogin::CountDays() < std::ssize(AllDailyGifts); }

bool IsCanAutoOpen() {
    // Compares calendar dates, so a claim just before midnight allows another just after.
    return IsOpen() && platform::Clock::Today() > DataSaveDailyLogin::LastDate().Date();
}

Gift GetGift(int dayIndex) { return ClampedAt(AllDailyGifts, dayIndex); }

// A key with id 1 is found on day 4.
int GetGiftDay(GiftType type, int id) {
    for (int day = 1; const Gift& gift : AllDailyGifts) {
        if (gift.type == type && gift.id == id) return day;
        ++day;
    }
    return -1;
}

}  // namespace DataBalanceDailyLogin
