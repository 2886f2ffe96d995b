#pragma once

#include "ui/frame/popup.h"

class GiftBox;
class Label;

/// Says what the reward on a card is good for.
class PopupRewardInfomation : public Popup {
public:
    void Describe(Fields& fields) override;
    void Setup(const GiftBox& card);

private:
    Ref<GiftBox> giftBox;
    Ref<Label> textName;
    Ref<Label> textInfo;
};
