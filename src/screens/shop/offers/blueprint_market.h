#pragma once

#include <vector>

#include "data/gift.h"
#include "data/save/data_save_shop.h"
#include "screens/shop/offers/rotation.h"

/// One pack of the market.
struct BlueprintBundleData {
    /// An item or fuselage for its blueprints, or one of `ShopDataBalance`'s offer ids.
    int id = 0;
    int number = 0;
    float saleOff = 0;  // percent
    int stock = 0;

    int Price() const;
    Gift Content() const;

    void Members(auto& members) {
        members("id", id)("number", number)("saleOff", saleOff)("stock", stock);
    }
};

/// Six discounted packs of blueprints and charges, rolled anew every six hours.
namespace BlueprintMarket {

inline constexpr int numberPack = 6;
inline constexpr Rotation rotation{"TIME_RESET_BLUEPRINT", 6 * 3600,
                                   DataSaveShop::ResetBlueprintDailyCount};

/// Always `numberPack` packs: a stored list that is missing or damaged is rolled anew.
std::vector<BlueprintBundleData> GetBlueprintBundleDatas();
void ResetBuleprintDatas();
/// Rolls when the period is over.
void CheckResetBlueprintDatas();
/// Credits a pack that has been paid for, and takes it off sale.
void Deliver(int index);

}  // namespace BlueprintMarket
