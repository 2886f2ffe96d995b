#pragma once

#include <functional>

#include "engine/behaviour.h"
#include "screens/shop/packs/timed_packs.h"
#include "screens/shop/shop_route.h"

class DisplayRewardInformation;
class PackDisplay;

/// The card of a timed pack, with try, buy and details buttons. It hides when the sale is over.
class PackCard : public Component {
public:
    void Describe(Fields& fields) override;
    /// `onClick` opens the details.
    void Setup(int idBundle, std::function<void(int)> onClick, std::function<void()> onBought);

protected:
    /// A trial comes back to the sale view's page `tab`.
    PackCard(const TimedPacks& packs, ShopTab tab) : packs(packs), tab(tab) {}

private:
    void HookGiftDetail();
    void OnClickTry();
    void OnClickBuy();
    void OnClickDetails();

    const TimedPacks& packs;
    const ShopTab tab;

    Ref<PackDisplay> display;
    /// Explains a tapped gift; optional.
    Ref<DisplayRewardInformation> displayReward;

    int idBundle = 0;
    std::function<void(int)> onClick;
    std::function<void()> onBought;
};
