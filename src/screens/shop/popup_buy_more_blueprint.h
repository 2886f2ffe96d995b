#pragma once

#include "data/equipment.h"
#include "screens/shop/popup_not_enough_resources.h"

class Image;
class Label;

struct BlueprintOffer {
    /// In rubies.
    int cost = 0;
    int blueprintNumber = 0;
    int instanceId = noItem;
    /// The star that the blueprints lead to, if the purchase ranks up at once.
    int targetStar = 0;
    /// Told whether the rubies were paid. It is the caller who credits the blueprints.
    std::function<void(bool)> buyResuft = {};
    std::function<void()> onUpMaxBought = {};
};

/// Sells the blueprints that a rank-up lacks and, where it saves enough, the top rank outright.
class PopupBuyMoreBlueprint : public PopupNotEnoughResources {
public:
    void Describe(Fields& fields) override;

    /// Shows it.
    void Setup(BlueprintOffer value);

private:
    std::string BuyCaption() const;
    void UpdateUpMaxButton();
    void OnBuy();
    void OnClickUpMax();

    Ref<Image> icon;
    Ref<Label> textMissing;
    Ref<Label> textPrice;
    Ref<Node> btnUpMax;
    Ref<Label> textUpMax;

    BlueprintOffer offer;
};
