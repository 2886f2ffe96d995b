/*
 * Derives challenge rewards from the saved challenge levels and looks up the names of challenges
 * and missions. Gold for a won run and rubies for a clear share one formula: a first amount plus a
 * step for each level, up to a cap.
 */
#include "data/balance/run/data_balance_challenges.h"

#include <algorithm>

#include "app/language/language_manager.h"
#include "data/save/data_save_challenges.h"
#include "engine/core/format.h"

namespace DataBalanceChallenges {

namespace {

using language::LanguageManager::GetText;

constexpr std::array baseGold = {1250, 2500, 1250, 1750};
constexpr int goldPerLevel = 250;
constexpr int maxGold = 10000;

constexpr int firstClearRubies = 33;
constexpr int rubiesPerLevel = 3;
constexpr int maxRubies = 60;

/// A reward that rises with the challenge's level until it reaches `most`.
int RisingReward(int challenge, int first, int perLevel, int most) {
    // A negative level counts as 0. Limiting it to the cap loses nothing, since each step is at
    // least 1, and it keeps the product below small.
    const int level = std::clamp(DataSaveChallenges::ChallangeLevel(challenge), 0, most);
    // Rubies reach their cap at level 9: 33 + 9 * 3 = 60.
    return std::min(first + level * perLevel, most);
}

}  // namespace

bool IsChallengeUnlocked(int challenge) {
    // Challenge 1 opens once challenge 0 has a level above 0; higher numbers stay locked.
    return challenge == 0 || (challenge == 1 && DataSaveChallenges::ChallangeLevel(0) > 0);
}

Gift GetGiftClear(int challenge) {
    return {GetGiftTypeClear(challenge),
            RisingReward(challenge, firstClearRubies, rubiesPerLevel, maxRubies)};
}

std::array<int, 4> AllChallengeRewards() {
    std::array<int, 4> rewards{};
    for (int challenge = 0; challenge < std::ssize(rewards); ++challenge) {
        // Challenge 1 at level 5 pays 2500 + 5 * 250 = 3750.
        rewards[challenge] = RisingReward(challenge, baseGold[challenge], goldPerLevel, maxGold);
    }
    return rewards;
}

std::string GetMissionName(int mission) {
    return GetText(Format("txt_challenge_mission_name_{0}", mission));
}

std::string GetChallengeName(int challenge) {
    return GetText(Format("txt_challenge_name_{0}", challenge));
}

}  // namespace DataBalanceChallenges
