#pragma once

#include "data/save/saved.h"

namespace DataSaveChallenges {

inline constexpr Saved<int, int> ChallangeLevel{.key = "CHALLENGE_{0}_LEVEL",
                                                .range = SavedRange::amount};
/// By challenge and mission, for the challenge's current level.
inline constexpr Saved<bool, int, int> IsMissionCompleted{"CHALLENGE_{0}_MISSION_{1}_COMPLETE"};
/// The home board is still to announce the challenges.
inline constexpr Saved<bool> IsPopNoticeUnlockChallenge{"CHALLENGE_POP_NOTICE_UNLOCK", true};

}  // namespace DataSaveChallenges
