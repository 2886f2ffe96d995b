#pragma once

#include <array>
#include <span>
#include <vector>

#include "data/equipment.h"
#include "data/gift.h"
#include "data/save/data_save_shop.h"

/// The random side of the shop. Its packs are in data_balance_sale_packs.h.
/// A box family is 0 for the normal box and 1 for both kinds of race box.
namespace DataBalanceShopBoxes {

/// The weights of the rarities, from the lowest up, by box family.
std::span<const float> AllRarityProbability(int family);
/// The percent of whole items and of blueprints among what boxes give.
inline constexpr std::array<float, 2> AllTypeProbability = {0, 100};
// The wish chance, in percent, with which an opening of normal and of race boxes starts.
inline constexpr float WishingProbabilityRace = 40;
inline constexpr float WishingProbabilityLegendary = 40;

// These two credit their blueprints themselves: show the result, never grant it again.

/// One roll of a box. Hitting the wish lowers `wishingProbability` for the rest of the opening;
/// `forceS` makes a race roll that misses it rarity S.
Gift GetRandomGifts(TypeBoxEquipment type, float& wishingProbability, bool forceS);
/// The card for one loot box picked up in a run.
Gift GetRandomGifts();

// These two credit nothing.

/// What a `RandomGift` of that number turns into.
std::vector<Gift> GetRandomBoxGifts(int number);
/// What a `RandomBlueprint` of that number turns into: one gift per item drawn.
std::vector<Gift> GetRandomBlueprintGifts(int number);

/// The owned share of all items, from 0 to 1; rarer ones count more.
float GetOwnedGearProgress();
/// The rarity weights of a random blueprint, which improve with that share.
std::array<float, 5> GetBlueprintRarityProbability();

std::vector<int> GetRarityCanWish(int family);
/// What can be wished for: drones, cannons, main guns, fuselages, each with the rarest first.
std::vector<EquipmentSort> GetListSorted(int family);

}  // namespace DataBalanceShopBoxes
