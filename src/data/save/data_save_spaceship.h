#pragma once

#include "data/save/saved.h"

/// The player's fuselages, by fuselage id. Ranks and levels read as lent while a trial is flown.
namespace DataSaveSpaceship {

inline constexpr Saved<std::string, int> DateUnlock{"SPACESHIP_DATE_UNLOCK_{0}"};

bool IsUnlocked(int id);
/// Stamping the date also unlocks the fuselage's avatar.
void SetUnlocked(int id, bool unlocked, bool isSetDate = true);
/// Owned, or revealed for buying.
bool IsCanUnlock(int id);
void SetIsCanUnlock(int id, bool unlocked);

int GetRank(int id);
void SetRank(int id, int rank);
/// Never below the stat's starting level.
int GetLevel(int id, int statIndex);
void SetLevel(int id, int statIndex, int level);

}  // namespace DataSaveSpaceship
