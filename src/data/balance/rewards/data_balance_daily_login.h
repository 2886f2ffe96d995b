#pragma once

#include <array>

#include "data/gift.h"

/// The calendar of a player's first seven days: one gift per local calendar day.
namespace DataBalanceDailyLogin {

inline constexpr std::array<Gift, 7> AllDailyGifts = {{
    {GiftType::Gold, 5000},
    {GiftType::Key, 1, 0},
    {GiftType::Equipment, 1, 3003},
    {GiftType::Key, 1, 1},
    {GiftType::Gold, 10000},
    {GiftType::Ruby, 200},
    {GiftType::Ruby, 300},
}};

/// Some day is still unclaimed.
bool IsOpen();
/// A gift can be claimed today.
bool IsCanAutoOpen();
Gift GetGift(int dayIndex);
/// The first day, counted from 1, that gives this; -1 when none does.
int GetGiftDay(GiftType type, int id);

}  // namespace DataBalanceDailyLogin
