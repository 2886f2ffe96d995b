#pragma once

#include "ui/frame/board.h"

class Label;

/// Offers one pack of rubies in a run, where the shop is out of reach.
class PopupBuyRubyIngame : public Board {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    void OnClickBuy();

    /// Of the shop's ruby packs.
    int pack = 0;
    Ref<Label> textNumber;
    Ref<Node> firstPurchase;
};
