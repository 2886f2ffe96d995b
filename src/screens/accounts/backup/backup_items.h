#pragma once

#include <string>

#include "data/equipment.h"
#include "engine/core/ordered_map.h"

/// One fuselage in the cloud backup.
struct SaveSpaceship {
    int id = 0;
    int rank = 0;
    int blueprints = 0;
    bool isNew = false;
    std::string dateUnlocked;
    OrderedMap<std::string, int> allLevelStats;

    void Members(auto& members) {
        members("id", id)("rank", rank)("blueprints", blueprints)("isNew", isNew);
        members("dateUnlocked", dateUnlocked)("allLevelStats", allLevelStats);
    }
};

/// The backup's entries that gather several saved values each. Loading an owned item that has no
/// unlock date stamps it with the present.
namespace BackupItems {

SaveEquipment LoadEquipment(int id);
void OverwriteEquipment(const SaveEquipment& record);

SaveSpaceship LoadSpaceship(int id);
void OverwriteSpaceship(const SaveSpaceship& record);

/// A combo pack, as "sale start|contents|product|seconds|bought".
std::string LoadCombo(int stage);
void OverwriteCombo(int stage, const std::string& text);

}  // namespace BackupItems
