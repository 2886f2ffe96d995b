/*
 * Keeps what the player has of each fuselage under keys built from its id: owned, revealed, rank,
 * stat levels and unlock date. Rank and level reads ask the trial override first and fall back to
 * the save, while the setters write to the save even during a trial. Unlocking can also stamp
 * dates here and in the profile, and reading a level can raise the saved one.
 */
#include "data/save/data_save_spaceship.h"

#include "app/my_library.h"
#include "data/balance/data_balance_features.h"
#include "data/balance/equipment/data_balance_spaceship.h"
#include "data/save/data_save_profile.h"
#include "play/run/trial_stat_override.h"

namespace DataSaveSpaceship {
namespace {

constexpr bool IsOwnedAtFirst(int id) { return id == 0; }
constexpr bool IsRevealedAtFirst(int id) { return id == 0 || id == 1; }

// Only the id is checked, and one outside the table starts at 0; the caller must pass a valid
// statIndex.
int StartingLevel(int statIndex, int id) {
    const auto& levels = DataBalanceSpaceship::AllSpaceshipBaseStatsLevel;
    return id >= 0 && id < std::ssize(levels) ? static_cast<int>(levels[id][statIndex]) : 0;
}

constexpr Saved<bool, int> isUnlocked{.key = "SPACESHIP_UNLOCKED_{0}",
                                      .fallbackOf = IsOwnedAtFirst};
constexpr Saved<bool, int> isRevealed{.key = "SPACESHIP_IS_CAN_UNLOCK_{0}",
                                      .fallbackOf = IsRevealedAtFirst};
constexpr Saved<int, int> savedRank{.key = "SPACESHIP_RANK_{0}", .range = SavedRange::amount};
// The stat comes before the id here, the reverse of GetLevel and SetLevel: stat 2 of fuselage 5
// lies under SPACESHIP_LEVELSTAT2_5.
constexpr Saved<int, int, int> statLevel{
    .key = "SPACESHIP_LEVELSTAT{0}_{1}", .fallbackOf = StartingLevel, .range = SavedRange::amount};

}  // namespace

bool IsUnlocked(int id) { return isUnlocked(id); }

void SetUnlocked(int id, bool unlocked, bool isSetDate) {
    // Locking leaves the old dates in place, and unlocking again with isSetDate overwrites them.
    if (unlocked && isSetDate) {
        const std::string now = MyLibrary::NowText();
        DateUnlock.Set(id, now);
        const int avatar = DataBalanceFeatures::GetAvatarFuselageIndex(id);
        // A negative index means that no avatar goes with this fuselage.
        if (avatar >= 0) DataSaveProfile::AvatarDateUnlocked.Set(avatar, now);
    }
    isUnlocked.Set(id, unlocked);
}

// Ownership is enough by itself, even where the reveal flag was set to false.
bool IsCanUnlock(int id) { return IsUnlocked(id) || isRevealed(id); }
void SetIsCanUnlock(int id, bool unlocked) { isRevealed.Set(id, unlocked); }

int GetRank(int id) {
    const auto lent = TrialStatOverride::TryGetSpaceship(id);
    return lent ? lent->rank : savedRank(id);
}

void SetRank(int id, int rank) { savedRank.Set(id, rank); }

int GetLevel(int id, int statIndex) {
    const auto lent = TrialStatOverride::TryGetSpaceship(id);
    // A stat that the loan has no level for falls through to the saved one.
    if (lent && statIndex >= 0 && statIndex < std::ssize(lent->levels)) {
        return lent->levels[statIndex];
    }
    const int saved = statLevel(statIndex, id);
    const int lowest = StartingLevel(statIndex, id);
    // A save below the starting level is repaired on reading: saved 3 with a start of 5 stores and
    // returns 5. An absent key already reads as the start, so nothing is written for it.
    if (saved < lowest) SetLevel(id, statIndex, lowest);
    return std::max(saved, lowest);
}

void SetLevel(int id, int statIndex, int level) { statLevel.Set(statIndex, id, level); }

}  // namespace DataSaveSpaceship
