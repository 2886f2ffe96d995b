/*
 * Gives rewards and offers one way to ask about fuselages and gear. Nearly every call tests the id
 * with IsFuselage, where 999 still counts as a fuselage and 1000 is the first main gun, and passes
 * it on to the saved data or price table of that side. Nothing is stored here. Rarity, cost and
 * existence come from the default catalogues, while rank, level and unlocking come from the
 * player's save.
 */
#include "data/item_catalogue.h"

#include "data/balance/equipment/data_balance_equipment.h"
#include "data/balance/equipment/data_balance_spaceship.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_spaceship.h"

namespace ItemCatalogue {

namespace {

using DataSaveEquipments::FindDefault;

// Gear without a saved record reads as a default Equipment, with rank 0 and level 0.
Equipment GearOf(int id) { return DataSaveEquipments::GetEquipmentData(id).value_or(Equipment{}); }

}  // namespace

std::vector<int> AllIds() {
    std::vector<int> ids = DataSaveEquipments::DefaultSpaceshipDatas().Keys();
    for (const int id : DataSaveEquipments::DefaultDatas().Keys()) ids.push_back(id);
    return ids;
}

bool Contains(int id) { return FindDefault(id) != nullptr; }

int RarityOf(int id) {
    const Equipment* item = FindDefault(id);
    return item ? item->rarity : 0;
}

int UnlockCostOf(int id) {
    const Equipment* item = FindDefault(id);
    // Kept apart from 0, which is the price of a free item.
    if (!item) return -1;
    return IsFuselage(id) ? DataBalanceSpaceship::GetRubyUnlockSpaceshipCost(*item)
                          : DataBalanceEquipment::GetRubyUnlockEquipmentCost(*item);
}

int RankOf(int id) { return IsFuselage(id) ? DataSaveSpaceship::GetRank(id) : GearOf(id).rank; }

int LevelOf(int id) { return IsFuselage(id) ? 0 : GearOf(id).level; }

bool IsMaxRank(int id) {
    return IsFuselage(id) ? DataBalanceEquipment::IsMaxRankSpaceship(RankOf(id))
                          : DataBalanceEquipment::IsMaxRankEquipment(RankOf(id));
}

bool IsCanUnlock(int id) {
    return IsFuselage(id) ? DataSaveSpaceship::IsCanUnlock(id)
                          : DataSaveEquipments::IsCanUnlock(id);
}

void AllowUnlock(int id) {
    IsFuselage(id) ? DataSaveSpaceship::SetIsCanUnlock(id, true)
                   : DataSaveEquipments::SetIsCanUnlock(id, true);
}

void Unlock(int id) {
    IsFuselage(id) ? DataSaveSpaceship::SetUnlocked(id, true)
                   : DataSaveEquipments::SetUnlocked(id, true);
}

void AddBlueprints(int id, int number) {
    // Both counters are keyed by the full catalogue id, so it is passed on without being reduced
    // to an index.
    const auto& blueprints = IsFuselage(id) ? DataSaveEquipments::BlueprintSpaceship
                                            : DataSaveEquipments::BlueprintEquipment;
    blueprints.Add(id, number);
}

Gift UnlockGift(int id) {
    const GiftType type = IsFuselage(id) ? GiftType::Spaceship : GiftType::Equipment;
    // The rarity is copied in from the catalogue, so the gift can be shown without another
    // look-up. An unknown id gets 0.
    return {.type = type, .number = 1, .id = id, .rarity = RarityOf(id)};
}

Gift BlueprintGift(int id, int number) {
    const GiftType type =
        IsFuselage(id) ? GiftType::BlueprintSpaceship : GiftType::BlueprintEquipment;
    // Unlike an unlock gift, this one is marked as a card, and its number is how many blueprints
    // it grants.
    return {.type = type, .number = number, .id = id, .isCard = true, .rarity = RarityOf(id)};
}

}  // namespace ItemCatalogue
