#pragma once

#include <string_view>

/// Normal boxes for adverts: a few in a row, then a wait of some hours.
namespace FreeBox {

/// The time key of the moment the last cycle was used up.
inline constexpr std::string_view keySysTime = "TIME_BOX_FREE";
inline constexpr char placement[] = "shop_box_free";

/// The wait is over. After the clock was set back, it starts anew.
bool IsTimeAdsReady();
double SecondsToWait();
/// A box can be had for a real advert now.
bool IsFreeChestReady();
/// Counts one box off the cycle; false when there is none to take.
bool Take();

}  // namespace FreeBox
