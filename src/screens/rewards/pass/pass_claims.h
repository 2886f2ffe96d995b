#pragma once

#include <vector>

#include "data/gift.h"

/// What can be taken from the battle pass right now. A `Take` marks it as taken and answers the
/// gifts, which the caller grants.
namespace PassClaims {

enum class Lane { Silver, SilverAdvert, Gold };

/// The tier of the row after the last one, which pays a gift for every further level.
int ExtendedTier();
bool HasGoldPass();
bool IsReached(int tier);
bool IsReady(Lane lane, int tier);
/// On any tier but the extended one.
bool IsAnyReady(Lane lane);

std::vector<Gift> Take(Lane lane, int tier);
/// The free and the gold gifts of every tier but the extended one.
std::vector<Gift> TakeAll();

void LevelUp();

}  // namespace PassClaims
