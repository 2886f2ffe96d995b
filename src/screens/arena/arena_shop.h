#pragma once

#include "engine/behaviour.h"
#include "screens/shop/offers/blueprint_market.h"

class Label;
class PopupNoticeText;
class ShopBundleSale;

/// Twelve bundles of blueprints for arena medals, drawn anew every six hours.
class ArenaShop : public Component {
public:
    /// Always twelve: a stored list that is missing or damaged is drawn anew.
    static std::vector<BlueprintBundleData> GetBlueprintBundleDatas();

    void Describe(Fields& fields) override;
    /// At each opening.
    void Setup();

private:
    static void ResetBuleprintDatas();
    void UpdateCheckTimeToResetBlueprintBundles();
    void SetupBlueprintBundles();
    void AskToBuy(int index);
    void Buy(int index);

    std::vector<Ref<ShopBundleSale>> cards;
    Ref<Label> textTimeResetBlueprint;
    Ref<PopupNoticeText> popupConfirmBuyBlueprint;

    RoutineHandle timer;
};
