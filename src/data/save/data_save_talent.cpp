/*
 * Times the free talent charge: using up talent 0 stamps the clock, and the charge is ready once
 * TimeFreeTalent seconds have passed.
 */
#include "data/save/data_save_talent.h"

#include "app/my_library.h"

namespace DataSaveTalent {

void StampWhenUsedUp(int talentId, int charges) {
    if (talentId == 0 && charges <= 0) MyLibrary::UpdateSystemTimeSaved(keySysTime);
}

bool IsFreeTalent() {
    constexpr double neverStamped = -1;
    const double elapsed = MyLibrary::GetTotalSecondsTravelTime(keySysTime);
    // An elapsed time of -500 means the stamp lies ahead of the clock; stamping anew keeps the
    // wait from outlasting TimeFreeTalent.
    if (elapsed < neverStamped) MyLibrary::UpdateSystemTimeSaved(keySysTime);
    return elapsed == neverStamped || elapsed >= TimeFreeTalent;
}

}  // namespace DataSaveTalent
