#pragma once

#include "data/equipment.h"

/// Where a gear item goes on a side: 0 for a main gun, 1 for a cannon, 2 for a drone.
constexpr int SlotOfItem(int instanceId) { return instanceId / idsPerKind - 1; }

/// With that fuselage, or with that item on both sides.
SaveSquadron WithItem(SaveSquadron squadron, int instanceId);
/// The same for a saved squadron.
SaveSquadron TrialSquadron(int squadronIndex, int instanceId);
/// Leaves the menu to fly it. Nothing is saved.
void StartTrial(int squadronIndex, int instanceId);

/// What a preview ship is given to show one item alone, on its left side. A drone has no fuselage.
SaveSquadron PreviewSquadron(int idSpaceship, int instanceId);
