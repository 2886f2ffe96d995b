#pragma once

#include "ui/frame/popup.h"

class GiftBox;
class Label;
struct DataGiftBox;

/// Says what the reward on a card is good for.
class PopupRewardInfomation : public Popup {
public:
    static std::string NameOf(const DataGiftBox& gift);

    void Describe(Fields& fields) override;
    void Setup(const GiftBox& card);

private:
    Ref<GiftBox> giftBox;
    Ref<Label> textName;
    Ref<Label> textInfo;
};
