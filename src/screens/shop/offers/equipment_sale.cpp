/*
 * Picks, prices and delivers a small sale of items that the player could unlock but does not own.
 * A pick draws from the current candidates and stores the whole list, and the other functions read
 * that list back, so the save is the one shared state. Ownership is looked up live, which lets an
 * offer count as gone even though its stock is untouched.
 */
#include "screens/shop/offers/equipment_sale.h"

#include <algorithm>
#include <cmath>

#include "data/item_catalogue.h"
#include "data/save/data_save_equipments.h"
#include "engine/core/random.h"
#include "screens/shop/offers/stored_offers.h"

bool EquipmentSaleData::IsGone() const { return stock <= 0 || DataSaveEquipments::IsOwned(id); }

namespace EquipmentSale {

namespace {

using Offers = std::vector<EquipmentSaleData>;

bool IsSound(const EquipmentSaleData& offer) {
    return ItemCatalogue::Contains(offer.id) && offer.price > 0;
}

constexpr StoredOffers<EquipmentSaleData> stored{DataSaveShop::DataEquipmentSaleBundles,
                                                 NumberEquipmentSaleBundles, IsSound};

}  // namespace

std::vector<int> GetEquipmentSaleCandidates() {
    std::vector<int> ids = ItemCatalogue::AllIds();
    std::erase_if(ids, [](int id) {
        return DataSaveEquipments::IsOwned(id) || !ItemCatalogue::IsCanUnlock(id) ||
               ItemCatalogue::UnlockCostOf(id) <= 0;
    });
    return ids;
}

int SalePrice(int basePrice, int saleOff) {
    // With 15 percent off, 1000 becomes 850. The floor of 1 keeps a tiny price from rounding to 0,
    // which `IsSound` would refuse.
    return std::max(RoundToInt((100.f - saleOff) * basePrice / 100), 1);
}

Offers GetEquipmentSaleDatas() { return stored.Load().value_or(Offers()); }

void ResetEquipmentSaleDatas() {
    std::vector<int> candidates = GetEquipmentSaleCandidates();
    // An empty list has the wrong length for `Load`, so it reads back as no offers.
    if (candidates.size() < NumberEquipmentSaleBundles) return stored.Store({});
    Offers offers;
    while (offers.size() < NumberEquipmentSaleBundles) {
        const int id = gameRandom.Pick(candidates);
        // Taking the id out keeps the three offers distinct; the size check above ensures that the
        // candidates last.
        std::erase(candidates, id);
        const int saleOff = gameRandom.Range(EquipmentSaleOffMin, EquipmentSaleOffMax + 1);
        offers.push_back({id, saleOff, SalePrice(ItemCatalogue::UnlockCostOf(id), saleOff), 1});
    }
    stored.Store(offers);
}

void CheckResetEquipmentSaleDatas() {
    const bool isNewWeek = rotation.RenewIfDue();
    // Back at 0, the first reroll of the new week is free.
    if (isNewWeek) rotation.rerolls.Set(0);
    if (isNewWeek || GetEquipmentSaleDatas().empty() || CanRestock()) ResetEquipmentSaleDatas();
}

void Deliver(int index) {
    Offers offers = GetEquipmentSaleDatas();
    ItemCatalogue::Unlock(offers.at(index).id);
    --offers[index].stock;
    stored.Store(offers);
}

bool IsAllEquipmentSaleSoldOut() {
    const Offers offers = GetEquipmentSaleDatas();
    // `all_of` is true for an empty list, so having no offers must be ruled out first.
    return !offers.empty() && std::ranges::all_of(offers, &EquipmentSaleData::IsGone);
}

bool CanRestock() {
    return IsAllEquipmentSaleSoldOut() &&
           GetEquipmentSaleCandidates().size() >= NumberEquipmentSaleBundles;
}

bool CanReroll() {
    // With exactly three candidates and nothing sold, a new pick would bring the same three items
    // back.
    return GetEquipmentSaleCandidates().size() > NumberEquipmentSaleBundles || CanRestock();
}

}  // namespace EquipmentSale
