/*
 * Prices what the market sells and sets the number of free boxes per cycle. GetBlueprintPrice
 * tells offers apart by id: overdrive from 5000, talents from 4000, and items' blueprints below
 * that, by rarity and with dearer units for fuselages.
 */
#include "data/balance/shop/shop_data_balance.h"

#include "data/balance/lookup.h"
#include "data/balance/run/data_balance_overdrive.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_shop.h"

namespace ShopDataBalance {

namespace {

// Price units: of a blueprint by rarity, and of a charge by talent.
constexpr float BlueprintUnitPriceSpaceship[] = {2, 3, 5, 10, 12};
constexpr float BlueprintUnitPriceEquipment[] = {1, 1.5f, 3, 5, 6};
constexpr float talentUnitPrice[] = {80, 80, 80, 150, 200, 200};
constexpr int rubiesPerUnit = 3;

float UnitPrice(int id) {
    if (id >= firstTalentOfferId) return ClampedAt(talentUnitPrice, id - firstTalentOfferId);
    if (!ItemCatalogue::Contains(id)) return 1;
    return ClampedAt(
        ItemCatalogue::IsFuselage(id) ? BlueprintUnitPriceSpaceship : BlueprintUnitPriceEquipment,
        ItemCatalogue::RarityOf(id));
}

}  // namespace

int MaxFreeBoxOpenPerCycle() { return DataSaveShop::IsRemovedAds() ? 1 : 5; }

int GetBlueprintPrice(int id, float saleOff, int number) {
    const auto discounted = [&](float each) {
        // The cast drops the fraction.
        return static_cast<int>((100 - saleOff) * (each * number) / 100);
    };
    // Tested first, because these ids also lie above the first talent offer.
    if (id >= overdriveOfferId) return discounted(DataBalanceOverdrive::PriceRuby());
    // Rounding comes before the factor of 3. Five pieces at 1.5 units and 10 percent off make
    // 6.75, cut to 6, so 18 rubies.
    return rubiesPerUnit * discounted(UnitPrice(id));
}

}  // namespace ShopDataBalance
