#pragma once

#include <array>

#include "ui/frame/popup.h"

class Label;

/// Sells time during which the gold of every run is doubled.
class PopupX2Gold : public Popup {
public:
    void Describe(Fields& fields) override;
    /// `onBought` runs in the frame of a purchase, so that what the time doubles is written with
    /// its price; `onExit` once the popup has faded out.
    void Setup(std::function<void()> onExit, std::function<void()> onBought = {});

private:
    void OnClickBuyWithGem();
    void OnClickBuy(int index);
    void Bought();

    Ref<Label> textGemTime;
    Ref<Label> textGemPrice;
    /// Of the two longer offers.
    std::array<Ref<Label>, 2> textOfferTimes;
    Ref<Popup> popupBuyRuby;
    std::function<void()> onBought;
};
