#pragma once

#include <string>

#include "app/my_library.h"
#include "data/save/saved.h"

enum class TypeBoxEquipment { Normal, RaceX1, RaceX10 };

namespace DataSaveShop {

// Boxes. Beware the wishes' names: "Race" is the normal box and "Legendary" the race boxes.

inline constexpr Saved<int> Key0{.key = "SHOP_KEY_0", .fallback = 1, .range = SavedRange::amount};
inline constexpr Saved<int> Key1{.key = "SHOP_KEY_1", .fallback = 1, .range = SavedRange::amount};
/// Free normal boxes left in this cycle.
inline constexpr Saved<int> CountAdsFreeKey0{
    .key = "COUNT_ADS_FREE_KEY_0", .fallback = 5, .range = SavedRange::amount};
/// The first fuselage.
inline constexpr int DefaultWishSpaceshipId = 0;
/// Any number: one that is no item the box gives is taken for its first card.
inline constexpr Saved<int> WishOfRaceBox{"WISHING_OF_RACE_BOX", DefaultWishSpaceshipId};
inline constexpr Saved<int> WishOfLegendaryBox{"WISHING_OF_LEGENDARY_BOX", DefaultWishSpaceshipId};
/// The rolls of this kind of box that have missed the wish.
int GetCountTimeOpenBox(TypeBoxEquipment type);
void SetCountTimeOpenBox(TypeBoxEquipment type, int count);

// Real-money offers.

inline constexpr Saved<bool> IsRemovedAds{"REMOVED_ADS_FOREVER"};
inline constexpr Saved<bool> IsPurchasedAnyIAP{"PURCHASED_ANY_IAP"};
inline constexpr Saved<bool> IsPaidUser{"IsPaidUser"};
inline constexpr Saved<bool> IsBuyStarterPack{"BUY_STARTER_PACK"};
inline constexpr Saved<bool, int> IsBuyZoneSaleBundle{"BUY_ZONE_SALE_BUNDLE_{0}"};
/// The first ruby pack, which gives double, has been taken.
inline constexpr Saved<bool> IsFirstTimeBuyRuby{"FIRST_TIME_BUY_RUBY"};

// Combo packs, by their stage.

/// What the pack holds, as in "I1,I1004,B3001": I is the item itself and B its blueprints.
inline constexpr Saved<std::string, int> ResolvedCombo{"COMBO_RESOLVED_{0}"};
/// Seconds on sale.
inline constexpr Saved<int, int> ComboDuration{.key = "COMBO_DURATION_{0}",
                                               .range = SavedRange::amount};
inline constexpr Saved<bool, int> IsBoughtCombo{"COMBO_BOUGHT_{0}"};
inline constexpr Saved<int, int> ComboProduct{.key = "COMBO_PRODUCT_{0}",
                                              .range = SavedRange::amount};

// When a pack went on sale, by the pack's id.

using SaleStart = Saved<std::string, int>;
inline constexpr SaleStart SaleComboStart{"SALE_COMBO_PACK_{0}", MyLibrary::timeDefault};
inline constexpr SaleStart SaleFuselageStart{"SALE_FUSELAGE_PACK_{0}", MyLibrary::timeDefault};
inline constexpr SaleStart SaleEquipmentStart{"SALE_EQUIPMENT_PACK_{0}", MyLibrary::timeDefault};

/// Starts the pack's time on sale. The fuselage and equipment packs are withdrawn: nothing starts
/// theirs, so they read as never on sale.
void ActiveSaleComboBundle(int idBundle);
void ActiveSaleFuselageBundle(int idBundle);
void ActiveSaleEquipmentBundle(int idBundle);

/// Seconds on sale so far: -1 when it never was, and negative after the clock was set back.
double GetSaleComboBundleTimeRaw(int idBundle);
// The same, but never negative while a developer has all packs shown.
double GetSaleComboBundleTime(int idBundle);
double GetSaleFuselageBundleTime(int idBundle);
double GetSaleEquipmentBundleTime(int idBundle);

// The blueprint market and the weekly sale: their offers as JSON, and how often they have been
// rerolled since their last renewal (-1: never at all).

inline constexpr Saved<std::string> DataBlueprintBundles{"DATA_BLUEPRINT_BUNDLES"};
inline constexpr Saved<int> ResetBlueprintDailyCount{
    .key = "SHOP_RS_BLUEPRINT_COUNT", .fallback = -1, .range = SavedRange::amountOrNone};
inline constexpr Saved<std::string> DataEquipmentSaleBundles{"DATA_EQUIPMENT_SALE_BUNDLES"};
inline constexpr Saved<int> ResetEquipmentSaleCount{
    .key = "SHOP_RS_EQUIPMENT_SALE_COUNT", .fallback = -1, .range = SavedRange::amountOrNone};

}  // namespace DataSaveShop
