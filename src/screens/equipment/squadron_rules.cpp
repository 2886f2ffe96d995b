/*
 * Works directly on the saved squadrons and keeps no state of its own: sides are read as lists of
 * item ids, changed, and saved again whole. The limit on copies rests on CopiesLeftFor, which
 * TryPlace asks before it saves and Candidates asks when it gathers items for QuickEquip.
 * SetFuselage, Swap and RemoveAll save without that check.
 */
#include "screens/equipment/squadron_rules.h"

#include <algorithm>
#include <tuple>

#include "data/save/data_save_equipments.h"
#include "engine/core/stable_sort.h"

namespace SquadronRules {
namespace {

using namespace DataSaveEquipments;

std::vector<int> SideOf(int squadronIndex, bool isRight) {
    return isRight ? GetRightEquipments(squadronIndex) : GetLeftEquipments(squadronIndex);
}

/// The ids that a squadron could fit of one kind, best first; spare second copies come last.
std::vector<int> Candidates(int squadronIndex, TypeEquipment kind) {
    std::vector<Equipment> owned;
    for (const auto& [id, item] : Datas()) {
        if (item.type == kind && IsUnlocked(id)) owned.push_back(item);
    }
    StableSort(owned, std::ranges::greater(), [](const Equipment& item) {
        return std::tuple(item.rarity, item.rank, item.level);
    });

    std::vector<int> ids;
    // One pass per copy puts every first copy ahead of the second ones. With A better than B, two
    // copies of A left and one of B, the result is A, B, A. An item with no copy left is dropped.
    for (int copy = 1; copy <= copiesPerItem; ++copy) {
        for (const Equipment& item : owned) {
            if (CopiesLeftFor(squadronIndex, item.instanceId) >= copy)
                ids.push_back(item.instanceId);
        }
    }
    return ids;
}

}  // namespace

int ItemAt(int squadronIndex, SlotPlace place) {
    return SideOf(squadronIndex, place.isRight).at(place.index);
}

bool HasAnyEquipment(int squadronIndex) {
    const auto isItem = [](int id) { return id >= 0; };
    return std::ranges::any_of(GetLeftEquipments(squadronIndex), isItem) ||
           std::ranges::any_of(GetRightEquipments(squadronIndex), isItem);
}

// Counts the other squadrons only, one copy for each side that holds the item. What this squadron
// wears itself is not subtracted, so callers must allow for it.
int CopiesLeftFor(int squadronIndex, int instanceId) {
    int copies = copiesPerItem;
    for (int other = 0; other < MaxSlotSquadron; ++other) {
        if (other == squadronIndex) continue;
        for (const bool isRight : {false, true}) {
            if (std::ranges::count(SideOf(other, isRight), instanceId) > 0) --copies;
        }
    }
    return copies;
}

bool TryPlace(int squadronIndex, SlotPlace place, int instanceId) {
    if (instanceId != noItem) {
        // If the opposite side already holds the item, this squadron needs two copies. When
        // another squadron uses one of the two, one is left, so the second half of a pair is
        // refused.
        const bool isPair = ItemAt(squadronIndex, {place.index, !place.isRight}) == instanceId;
        if (CopiesLeftFor(squadronIndex, instanceId) < (isPair ? 2 : 1)) return false;
    }
    std::vector<int> side = SideOf(squadronIndex, place.isRight);
    side.at(place.index) = instanceId;
    (place.isRight ? SetRightEquipments : SetLeftEquipments)(squadronIndex, side);
    return true;
}

void SetFuselage(int squadronIndex, int idSpaceship) {
    Save(squadronIndex, idSpaceship, SideOf(squadronIndex, false), SideOf(squadronIndex, true));
}

void Swap(int first, int second) {
    // Both are read before either is saved; otherwise the second squadron would get its own gear
    // back.
    const SaveSquadron a = GetSaveSquadron(first);
    const SaveSquadron b = GetSaveSquadron(second);
    Save(first, b.idSpaceship, b.leftEquipments, b.rightEquipments);
    Save(second, a.idSpaceship, a.leftEquipments, a.rightEquipments);
}

void RemoveAll(int squadronIndex) {
    const std::vector<int> empty(slotsPerSide, noItem);
    Save(squadronIndex, IdSpaceship(squadronIndex), empty, empty);
}

void QuickEquip(int squadronIndex) {
    std::vector<int> left;
    std::vector<int> right;
    for (int slot = 0; slot < slotsPerSide; ++slot) {
        std::vector<int> best = Candidates(squadronIndex, SlotPlace{slot}.Kind());
        // Cuts the list to two or pads it with `noItem`, so both sides have an entry even when
        // nothing fits.
        best.resize(2, noItem);
        left.push_back(best[0]);
        right.push_back(best[1]);
    }
    Save(squadronIndex, IdSpaceship(squadronIndex), left, right);
}

}  // namespace SquadronRules
