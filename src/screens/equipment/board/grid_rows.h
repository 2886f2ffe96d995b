#pragma once

#include <optional>

#include "screens/equipment/cards/item_rows.h"

struct GridQuery {
    int squadronIndex = 0;
    /// None for everything, fuselages included.
    std::optional<TypeEquipment> kind = {};
    /// The item in the slot that is being refitted. With one, locked items are left out.
    int equipmentSelected = noItem;
    TypeSort sort = TypeSort::Availability;
};

/// What the equipment board lists: a row for each copy that the squadron uses or could use, and
/// one for each locked item.
std::vector<ItemGroup> GridGroups(const GridQuery& query);
