/*
 * Sends a tapped reward card to one of two views: the item details when its type is an unlock, the
 * reward popup otherwise.
 */
#include "screens/rewards/display_reward_information.h"

#include "screens/equipment/details/item_details.h"
#include "ui/frame/gift_box.h"
#include "ui/frame/intruction_object.h"
#include "ui/frame/popup_reward_infomation.h"

REGISTER_COMPONENT(DisplayRewardInformation);

void DisplayRewardInformation::Describe(Fields& fields) {
    fields("popupRewardInfomation", popupRewardInfomation)("itemDetails", itemDetails);
}

void DisplayRewardInformation::OnClickGift(const GiftBox& card) {
    IntructionObject::Hide();
    // The type alone answers this, so a bare Gift will do.
    if (Gift{card.dataGift.type}.IsUnlock()) return itemDetails->Show(card.dataGift.id);
    popupRewardInfomation->Setup(card);
}
