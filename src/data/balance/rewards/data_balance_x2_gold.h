#pragma once

/// The timer that doubles the gold of every run that ends while it runs.
namespace DataBalanceX2Gold {

// Its length in seconds when bought for rubies, and with the two real-money offers.
inline constexpr double gemTime = 1000;
inline constexpr double iapTime1 = 2400;
inline constexpr double iapTime2 = 86400;

int GetPriceGem();
/// Always true for a player who has removed the adverts.
bool IsAutoX2();
/// Counts from now: what is left of a running timer is lost.
void AddTimeAutoX2(double seconds);

}  // namespace DataBalanceX2Gold
