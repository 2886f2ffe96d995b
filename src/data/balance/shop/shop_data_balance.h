#pragma once

#include <array>

/// The shop's fixed numbers. Prices are rubies.
namespace ShopDataBalance {

inline constexpr std::array RubyBundleValues = {110, 600, 1350, 3000, 8200, 18000};
inline constexpr std::array GoldBundlePrices = {30, 100, 450, 800, 1000, 5000};
inline constexpr std::array GoldBundleValues = {2500, 10000, 50000, 80000, 100000, 500000};
/// By `TypeBoxEquipment`.
inline constexpr std::array OpenBoxCosts = {80, 350, 2200};

// Entry 0 is the starter pack, entry z + 1 the pack of zone z.
inline constexpr std::array AllSaleBundleRubyValues = {350,  500,  800,  1200, 1800,
                                                       2500, 3500, 5000, 8000, 10000};
inline constexpr std::array AllSaleBundleGoldValues = {50000,  100000, 150000, 200000,  350000,
                                                       500000, 650000, 800000, 1000000, 1500000};
inline constexpr std::array AllSaleBundleDiscounts = {90, 85, 75, 75, 75, 80, 80, 75, 75, 75};
inline constexpr int StarterPackRuby = AllSaleBundleRubyValues[0];
inline constexpr int StarterPackGold = AllSaleBundleGoldValues[0];

/// Seconds from the last free box of a cycle to the next cycle.
inline constexpr double TimeAds = 18000;
int MaxFreeBoxOpenPerCycle();

// Besides items' blueprints the market sells talents, as this id plus the talent's, and overdrive.
inline constexpr int firstTalentOfferId = 4000;
inline constexpr int overdriveOfferId = 5000;

/// The price of `number` pieces at `saleOff` percent off. It may round down to nothing.
int GetBlueprintPrice(int id, float saleOff, int number);

}  // namespace ShopDataBalance
