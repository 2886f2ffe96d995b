#pragma once

#include "engine/behaviour.h"

class GiftBox;
class PopupRewardInfomation;

/// Explains a reward card that the player tapped.
class DisplayRewardInformation : public Component {
public:
    void Describe(Fields& fields) override;
    void OnClickGift(const GiftBox& card);

private:
    Ref<PopupRewardInfomation> popupRewardInfomation;
};
