#pragma once

#include <vector>

#include "data/gift.h"

/// The line of reward nodes that the player walks by earning XP.
namespace DataBalanceProgressPath {

int MaxNodeNumber();
/// Beyond the last node the thresholds go on in equal steps.
int GetNodeXP(int node);
/// The node's gifts, with their rarities filled in.
std::vector<Gift> GetDataNoteGift(int node);

/// The last node that the saved XP has reached; -1 before the first.
int Level();
/// The next node to reach, or the last one when all are reached.
int NodeTarget();
/// The same for the XP up to which the nodes have been handed out.
int NodeNearest();

// The XP of the node that gives the item; -1 when none does.
int GetEquipmentUnlockXP(int id);
int GetSpaceshipUnlockXP(int id);

/// For saves from before the nodes were reordered: what a collected node gives now can be
/// unlocked. It runs once per save.
void MigrateReorderedEquipmentNodes();

}  // namespace DataBalanceProgressPath
