/*
 * Rations the normal boxes given for adverts, with a saved count of boxes left and a saved time
 * stamp. Take lowers the count, and on the last box stamps the time and refills the count, so
 * during the wait the count is already full. The red dot's component polls the same tests.
 */
#include "screens/shop/boxes/free_box.h"

#include "data/balance/shop/shop_data_balance.h"
#include "data/save/data_save_shop.h"
#include "engine/behaviour.h"
#include "services/adverts/ads_caller.h"

namespace FreeBox {

using DataSaveShop::CountAdsFreeKey0;

bool IsTimeAdsReady() {
    constexpr double neverStamped = -1;
    const double elapsed = MyLibrary::GetTotalSecondsTravelTime(keySysTime);
    // A negative time below the marker means that the stamp lies in the future. The old value
    // still decides this call, so the wait begins at once.
    if (elapsed < neverStamped) MyLibrary::UpdateSystemTimeSaved(keySysTime);
    return elapsed == neverStamped || elapsed >= ShopDataBalance::TimeAds;
}

double SecondsToWait() {
    // Meant for the wait itself; without a stamp the marker -1 would add a second to the full
    // time.
    return std::max(ShopDataBalance::TimeAds - MyLibrary::GetTotalSecondsTravelTime(keySysTime),
                    0.);
}

bool IsFreeChestReady() {
    return IsTimeAdsReady() && CountAdsFreeKey0() > 0 && AdsCaller::IsRewardedOfferAvailable();
}

bool Take() {
    const int cycle = ShopDataBalance::MaxFreeBoxOpenPerCycle();
    // Holds a saved count to the present cycle, should it be larger. With a cycle of 3, the count
    // goes 3, 2, 1 and back to 3.
    const int left = std::min(CountAdsFreeKey0(), cycle);
    if (!IsTimeAdsReady() || left <= 0) return false;
    const bool isLast = left == 1;
    if (isLast) MyLibrary::UpdateSystemTimeSaved(keySysTime);
    CountAdsFreeKey0.Set(isLast ? cycle : left - 1);
    return true;
}

}  // namespace FreeBox

/// Shows a red dot while a free box is waiting.
class FreeChestVideoChecker : public Component {
public:
    void Describe(Fields& fields) override { fields("redDot", redDot); }
    void OnEnable() override { Run(IECheck()); }

private:
    Routine IECheck() {
        for (;;) {
            redDot->SetActive(FreeBox::IsFreeChestReady());
            co_await RealSeconds(0.2f);
        }
    }

    Ref<Node> redDot;
};

REGISTER_COMPONENT(FreeChestVideoChecker);
