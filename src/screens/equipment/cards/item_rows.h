#pragma once

#include <string>
#include <vector>

#include "data/equipment.h"

/// The orders that lists of cards come in.
enum class TypeSort { None, Role, Availability, Equipped, Type, InSquad, Quality };

/// Cards under one title.
struct ItemGroup {
    std::string title;
    std::vector<EquipmentSort> rows;
};

/// What the save says of a gear item or fuselage, as a row that no squadron uses.
EquipmentSort ReadItemRow(int instanceId);
/// The record that its card shows: with the saved level and rank.
Equipment SavedRecord(int instanceId);
/// In the player's language.
std::string ItemName(int instanceId);
