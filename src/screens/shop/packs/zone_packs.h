#pragma once

#include <array>
#include <vector>

#include "data/gift.h"

/// The one-time packs of ruby and gold, by their entry in `ShopDataBalance`'s sale tables: the
/// starter pack, then one for each chapter left behind.
namespace ZonePacks {

inline constexpr int starter = 0;

std::vector<int> OnOffer();
/// Its rubies, then its gold.
std::array<Gift, 2> GiftsOf(int pack);
/// Credits the pack and marks it as taken. False, and nothing else, when it is not on offer.
bool Buy(int pack);

}  // namespace ZonePacks
