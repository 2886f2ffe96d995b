#pragma once

#include "engine/behaviour.h"

class GiftBox;
class ItemDetails;
class PopupRewardInfomation;

/// Explains a reward card that the player tapped.
class DisplayRewardInformation : public Component {
public:
    void Describe(Fields& fields) override;
    void OnClickGift(const GiftBox& card);

    /// For the cards of items and fuselages.
    Ref<ItemDetails> itemDetails;

private:
    Ref<PopupRewardInfomation> popupRewardInfomation;
};
