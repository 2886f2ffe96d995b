#pragma once

#include <array>

#include "ui/frame/popup.h"

class Label;

/// Sells time during which the gold of every run is doubled.
class PopupX2Gold : public Popup {
public:
    void Describe(Fields& fields) override;
    void Setup(std::function<void()> onExit);

private:
    void OnClickBuyWithGem();
    void OnClickBuy(int index);

    Ref<Label> textGemTime;
    Ref<Label> textGemPrice;
    /// Of the two longer offers.
    std::array<Ref<Label>, 2> textOfferTimes;
    Ref<Popup> popupBuyRuby;
};
