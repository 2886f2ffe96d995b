#pragma once

#include <array>

#include "ui/frame/popup.h"

class Label;

/// Offers the gold lane, or its bonus to a player who has the lane already.
class PopupBuyGoldPass : public Popup {
public:
    void Describe(Fields& fields) override;
    void Setup(std::function<void()> onBuyGoldPass);

private:
    void UpdateBundles();
    void UpdateTexts();
    void OnClickBuyGoldPass(int index);

    std::array<Ref<Label>, 4> allTextInformations;
    /// By bundle.
    std::array<Ref<Label>, 3> allTextDeal;
    // For a player without the pass, with the plain one, and with its bonus.
    Ref<Node> group1;
    Ref<Node> group2;
    Ref<Node> group3;

    std::function<void()> onBuyGoldPass;
};
