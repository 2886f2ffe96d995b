/*
 * Times a set of offers from a saved moment and prices its rerolls from a saved count.
 */
#include "screens/shop/offers/rotation.h"

#include "app/my_library.h"
#include "data/balance/lookup.h"

namespace {

constexpr int resetCosts[] = {0, 30, 90, 150};

}  // namespace

double Rotation::SecondsLeft() const {
    return period - MyLibrary::GetTotalSecondsTravelTime(timeKey);
}

bool Rotation::RenewIfDue() const {
    const double elapsed = MyLibrary::GetTotalSecondsTravelTime(timeKey);
    if (elapsed >= 0 && elapsed < period) return false;
    MyLibrary::UpdateSystemTimeSaved(timeKey);
    return true;
}

int Rotation::RerollPrice() const { return ClampedAt(resetCosts, rerolls()); }

// A count below 0 becomes 1, so the reroll after the free one costs 30.
void Rotation::CountReroll() const { rerolls.Set(SaturatedSum(std::max(rerolls(), 0), 1)); }
