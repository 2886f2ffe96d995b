#include "screens/rewards/display_reward_information.h"

#include "ui/frame/intruction_object.h"
#include "ui/frame/popup_reward_infomation.h"

REGISTER_COMPONENT(DisplayRewardInformation);

void DisplayRewardInformation::Describe(Fields& fields) {
    fields("popupRewardInfomation", popupRewardInfomation);
}

void DisplayRewardInformation::OnClickGift(const GiftBox& card) {
    IntructionObject::Hide();
    popupRewardInfomation->Setup(card);
}
