#pragma once

#include <vector>

#include "data/save/data_save_shop.h"
#include "screens/shop/offers/rotation.h"

/// One offer of the weekly sale.
struct EquipmentSaleData {
    int id = 0;       // an item or fuselage
    int saleOff = 0;  // percent
    int price = 0;
    int stock = 0;

    /// Bought here, or unlocked in some other way.
    bool IsGone() const;

    void Members(auto& members) {
        members("id", id)("saleOff", saleOff)("price", price)("stock", stock);
    }
};

/// Three items that the player could unlock, a little cheaper than usual, for a week.
namespace EquipmentSale {

inline constexpr int NumberEquipmentSaleBundles = 3;
inline constexpr int EquipmentSaleOffMin = 5;
inline constexpr int EquipmentSaleOffMax = 20;
inline constexpr Rotation rotation{"TIME_RESET_EQUIPMENT_SALE", 7 * 24 * 3600,
                                   DataSaveShop::ResetEquipmentSaleCount};

/// What is revealed, not yet owned and for sale.
std::vector<int> GetEquipmentSaleCandidates();
int SalePrice(int basePrice, int saleOff);

/// Empty when there were too few candidates, or the stored list is damaged.
std::vector<EquipmentSaleData> GetEquipmentSaleDatas();
void ResetEquipmentSaleDatas();
/// Picks anew when the week is over, there are no offers, or a sold-out sale can be restocked.
void CheckResetEquipmentSaleDatas();
/// Unlocks an offer that has been paid for, and takes it off sale.
void Deliver(int index);

bool IsAllEquipmentSaleSoldOut();
/// Sold out, with enough candidates for a new pick, which is then free.
bool CanRestock();
/// A new pick could bring something else.
bool CanReroll();

}  // namespace EquipmentSale
