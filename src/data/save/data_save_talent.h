#pragma once

#include "data/balance/run/data_balance_talent.h"
#include "data/save/saved.h"

namespace DataSaveTalent {

/// The time key of the moment the first talent's last charge was used.
inline constexpr std::string_view keySysTime = "TIME_TALENT_FREE";
/// Seconds from then until a free charge: a little under a day.
inline constexpr double TimeFreeTalent = 86000;

void StampWhenUsedUp(int talentId, int charges);

/// The talent for the next run; -1 for none.
inline constexpr Saved<int> CurrentTalentID{.key = "TALENT_CURRENT",
                                            .fallback = -1,
                                            .range = {-1, DataBalanceTalent::NumberTalent - 1, -1}};
/// The first selection is still to be made.
inline constexpr Saved<bool> IsFirstSelect{"IS_FIRST_TALENT", true};
/// Charges by talent; -1 when it was never owned.
inline constexpr Saved<int, int> TalentNumber{.key = "TALENT_NUMBER_{0}",
                                              .fallback = -1,
                                              .range = SavedRange::amountOrNone,
                                              .beforeWrite = StampWhenUsedUp};

/// A talent is chosen, and has a charge for the next run.
inline bool HasChargedTalent() {
    return CurrentTalentID() >= 0 && TalentNumber(CurrentTalentID()) > 0;
}

/// The free charge is ready. After the clock was set back, the wait starts over.
bool IsFreeTalent();

}  // namespace DataSaveTalent
