#pragma once

#include <array>
#include <optional>

#include "data/equipment.h"

/// In a trial run a borrowed item flies with the upgrades of the player's own, so that the two
/// can be compared fairly.
namespace TrialStatOverride {

struct EquipmentStat {
    int level = 0;
    int rank = 0;
};

struct SpaceshipStat {
    int rank = 0;
    std::array<int, 4> levels{};
};

/// Lends the upgrades of squadron 0 to whatever differs from it in `borrowed`.
void Build(const SaveSquadron& borrowed);
void Clear();

/// None outside a trial run, and for what is not borrowed.
std::optional<EquipmentStat> TryGetEquipment(int instanceId);
std::optional<SpaceshipStat> TryGetSpaceship(int id);

}  // namespace TrialStatOverride
