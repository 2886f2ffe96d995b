/*
 * Gathers what the save and the catalogue hold on one item into the plain values that lists and
 * cards use. Nothing is cached, so a row or record is a snapshot that has to be read again after a
 * change.
 */
#include "screens/equipment/cards/item_rows.h"

#include "app/language/language_manager.h"
#include "data/balance/rewards/data_balance_progress_path.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_equipments.h"
#include "engine/core/format.h"

EquipmentSort ReadItemRow(int instanceId) {
    using namespace DataBalanceProgressPath;
    EquipmentSort row;
    row.id = instanceId;
    row.unlocked = DataSaveEquipments::IsOwned(instanceId);
    row.isCanUnlock = ItemCatalogue::IsCanUnlock(instanceId);
    row.rarity = ItemCatalogue::RarityOf(instanceId);
    row.xp = ItemCatalogue::IsFuselage(instanceId) ? GetSpaceshipUnlockXP(instanceId)
                                                   : GetEquipmentUnlockXP(instanceId);
    // For an item that is not owned, rank, level and blueprints keep the defaults of
    // EquipmentSort.
    if (row.unlocked) {
        row.rank = ItemCatalogue::RankOf(instanceId);
        row.level = ItemCatalogue::LevelOf(instanceId);
        row.blueprint = DataSaveEquipments::GetBlueprints(instanceId).own;
    }
    return row;
}

Equipment SavedRecord(int instanceId) {
    // Unlike ReadItemRow, this reads level and rank without asking whether the item is owned.
    return {.instanceId = instanceId,
            .id = IndexOfItem(instanceId),
            .type = KindOfItem(instanceId),
            .level = ItemCatalogue::LevelOf(instanceId),
            .rank = ItemCatalogue::RankOf(instanceId),
            .rarity = ItemCatalogue::RarityOf(instanceId)};
}

std::string ItemName(int instanceId) {
    const bool isFuselage = ItemCatalogue::IsFuselage(instanceId);
    // The number completes the text key: gear item 12 looks up txt_equipment_name_12.
    return language::LanguageManager::GetText(
        Format(isFuselage ? "txt_fuselage_name_{0}" : "txt_equipment_name_{0}", instanceId));
}
