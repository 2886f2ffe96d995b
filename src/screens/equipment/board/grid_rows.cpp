/*
 * Turns the saved items into the groups of rows that the equipment board lists. CollectRows
 * filters them and expands each into its copies, plain items before fuselages, and GridGroups then
 * sorts and titles the result. The sorts are stable, so rows that tie keep the order in which they
 * were collected.
 */
#include "screens/equipment/board/grid_rows.h"

#include <algorithm>
#include <tuple>

#include "app/language/language_manager.h"
#include "data/save/data_save_equipments.h"
#include "engine/core/stable_sort.h"
#include "screens/equipment/cards/item_equipment.h"
#include "screens/equipment/item_trial.h"
#include "screens/equipment/squadron_rules.h"

namespace {

using language::LanguageManager::GetText;
using Rows = std::vector<EquipmentSort>;

bool IsListed(const GridQuery& query, const EquipmentSort& row) {
    return (!query.kind || KindOfItem(row.id) == query.kind) &&
           (row.unlocked || query.equipmentSelected == noItem);
}

void AddItemCopies(Rows& rows, const GridQuery& query, const EquipmentSort& row) {
    if (!row.unlocked) return rows.push_back(row);
    // The item being replaced is listed with its full number of copies, all free. For others, the
    // copies this squadron wears become marked rows and the rest stay free: with 2 left for the
    // squadron and one worn on the left, that makes one worn row and one free row.
    int freeCopies = SquadronRules::copiesPerItem;
    if (row.id != query.equipmentSelected) {
        freeCopies = SquadronRules::CopiesLeftFor(query.squadronIndex, row.id);
        for (const bool isRight : {false, true}) {
            const SlotPlace place{SlotOfItem(row.id), isRight};
            if (SquadronRules::ItemAt(query.squadronIndex, place) != row.id) continue;
            rows.push_back(row);
            rows.back().status = WornStatus(query.squadronIndex, isRight);
            --freeCopies;
        }
    }
    // A negative count would turn into a huge unsigned one, hence the floor of 0.
    rows.insert(rows.end(), std::max(freeCopies, 0), row);
}

void AddFuselage(Rows& rows, const GridQuery& query, EquipmentSort row) {
    for (int squadron = 0; squadron < DataSaveEquipments::MaxSlotSquadron; ++squadron) {
        if (DataSaveEquipments::IdSpaceship(squadron) != row.id) continue;
        // A fuselage used by another squadron is not listed at all, unlike an item, which may have
        // copies to spare.
        if (squadron != query.squadronIndex) return;
        if (row.unlocked) row.status = WornStatus(squadron, false);
    }
    // Level is the last key of the quality sort, so an owned fuselage falls behind items of equal
    // rarity and rank.
    if (row.unlocked) row.level = -1;
    rows.push_back(row);
}

Rows CollectRows(const GridQuery& query) {
    Rows rows;
    for (const auto& [id, item] : DataSaveEquipments::DefaultDatas()) {
        if (const auto row = ReadItemRow(id); IsListed(query, row)) AddItemCopies(rows, query, row);
    }
    for (const auto& [id, item] : DataSaveEquipments::DefaultSpaceshipDatas()) {
        if (const auto row = ReadItemRow(id); IsListed(query, row)) AddFuselage(rows, query, row);
    }
    return rows;
}

std::vector<ItemGroup> ByAvailability(Rows rows) {
    // The order is descending, so worn items lead, then those that can be unlocked. Kind and xp
    // are negated to make smaller values come first: between otherwise equal rows, 100 XP (-100)
    // precedes 300 XP (-300).
    StableSort(rows, std::ranges::greater(), [](const EquipmentSort& row) {
        return std::tuple(row.status >= 0, row.isCanUnlock, -static_cast<int>(KindOfItem(row.id)),
                          row.status, row.rarity, -row.xp);
    });
    std::vector<ItemGroup> groups{{GetText("txt_unlocked"), {}}, {GetText("txt_locked"), {}}};
    for (const EquipmentSort& row : rows) groups[row.unlocked ? 0 : 1].rows.push_back(row);
    return groups;
}

}  // namespace

std::vector<ItemGroup> GridGroups(const GridQuery& query) {
    Rows rows = CollectRows(query);
    if (query.sort == TypeSort::Availability) return ByAvailability(std::move(rows));
    if (query.sort != TypeSort::Quality) return {{GetText("txt_default"), std::move(rows)}};
    StableSort(rows, std::ranges::greater(), [](const EquipmentSort& row) {
        return std::tuple(row.rarity, row.rank, row.level);
    });
    return {{"Quality", std::move(rows)}};
}
