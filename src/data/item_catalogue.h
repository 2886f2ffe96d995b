#pragma once

#include <vector>

#include "data/equipment.h"
#include "data/gift.h"

/// Fuselages and gear are saved and priced apart. Rewards and offers mix them freely, and ask here
/// by catalogue id.
namespace ItemCatalogue {

constexpr bool IsFuselage(int id) { return id < ItemId(TypeEquipment::MainGun); }

/// The fuselages, then the gear.
std::vector<int> AllIds();
bool Contains(int id);
/// 0 for an unknown id.
int RarityOf(int id);
/// In rubies; 0 when it is free and -1 when it is not for sale or unknown.
int UnlockCostOf(int id);

int RankOf(int id);
/// 0 for a fuselage, whose stats have levels of their own.
int LevelOf(int id);
/// At the end of the tables, which lies beyond the rank that players reach.
bool IsMaxRank(int id);

/// Owned, or revealed for buying.
bool IsCanUnlock(int id);
void AllowUnlock(int id);
void Unlock(int id);
void AddBlueprints(int id, int number);

Gift UnlockGift(int id);
Gift BlueprintGift(int id, int number);

}  // namespace ItemCatalogue
