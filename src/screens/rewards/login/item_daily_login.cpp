/*
 * Fills one calendar card from the day, the gift and the two flags its board hands in. The flags
 * pick sprites, colours and the animation, and a tap is passed on to onClick. The owner must set
 * onClick first, because calling an empty std::function throws.
 */
#include "screens/rewards/login/item_daily_login.h"

#include "app/language/language_manager.h"
#include "app/string_formats.h"
#include "data/data_common.h"
#include "data/data_gift_box.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "ui/frame/popup_reward_infomation.h"

REGISTER_COMPONENT(ItemDailyLogin);

namespace {

// An unlock is labelled with its name, and other gifts with their amount.
std::string GetGiftLabel(const Gift& gift) {
    if (gift.IsUnlock()) return PopupRewardInfomation::NameOf(DataGiftBox::GetDataGift(gift));
    return ToText(gift.number, StringFormats::FomatOfResource);
}

}  // namespace

void ItemDailyLogin::Describe(Fields& fields) {
    fields("textNumber", textNumber)("textDay", textDay)("bgImage", bgImage)("iconImage",
                                                                             iconImage);
    fields("borderNumber", borderNumber)("animator", animator)("objCollected", objCollected);
    fields("bgSprites", bgSprites)("borderColors", borderColors)("nameColors", nameColors);
    fields("OnClick", &ItemDailyLogin::OnClick);
}

void ItemDailyLogin::Setup(int day, const Gift& gift, bool isCanCollect, bool isCollected) {
    // The comparison serves as an index: false takes sprite 0, true takes sprite 1. A collectable
    // card takes the last sprite, whatever its gift.
    bgImage->SetSprite(isCanCollect ? bgSprites.back()
                                    : bgSprites[gift.type == GiftType::Equipment]);
    if (iconImage) iconImage->SetSprite(DataCommon::GetGiftIconSprite(gift));
    textDay->SetText(Format("{0} {1}", language::LanguageManager::GetText("txt_day"), day));
    textNumber->SetText(GetGiftLabel(gift));
    textNumber->color = nameColors[isCanCollect];
    borderNumber->color = borderColors[isCanCollect];
    SetCanCollect(isCanCollect);
    objCollected->SetActive(isCollected);
}

void ItemDailyLogin::SetCanCollect(bool isCanCollect) {
    // The board sets its cards up again after a claim, so the claimed card gets the "Setup"
    // trigger after its "Active" one.
    animator->SetTrigger(isCanCollect ? "Active" : "Setup");
}
