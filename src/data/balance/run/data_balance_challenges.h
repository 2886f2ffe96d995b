#pragma once

#include <array>
#include <string>

#include "data/gift.h"

/// Challenge 0 is Rescue and 1 Protect. Their rewards grow with the saved level.
namespace DataBalanceChallenges {

bool IsChallengeUnlocked(int challenge);
/// The reward for finishing all missions of the current level.
Gift GetGiftClear(int challenge);
constexpr GiftType GetGiftTypeClear(int /*challenge*/) { return GiftType::Ruby; }
/// The gold for a won run, by challenge.
std::array<int, 4> AllChallengeRewards();

std::string GetMissionName(int mission);
std::string GetChallengeName(int challenge);

}  // namespace DataBalanceChallenges
