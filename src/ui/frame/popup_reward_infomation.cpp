#include "ui/frame/popup_reward_infomation.h"

#include "app/language/language_manager.h"
#include "data/balance/data_balance_talent.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "ui/frame/gift_box.h"

REGISTER_COMPONENT(PopupRewardInfomation);

using language::LanguageManager::GetText;

void PopupRewardInfomation::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("giftBox", giftBox)("textName", textName)("textInfo", textInfo);
}

void PopupRewardInfomation::Setup(const GiftBox& card) {
    const DataGiftBox& gift = card.dataGift;
    giftBox->SetGift(gift);
    if (gift.type == GiftType::Talent) {
        textName->SetText(DataBalanceTalent::GetTalentName(gift.id));
        textInfo->SetText(DataBalanceTalent::GetTalentInfo(gift.id));
    } else {
        const bool isRaceKey = gift.type == GiftType::Key && gift.id != 0;
        const std::string kind(isRaceKey ? "RaceKey" : EnumName(gift.type));
        textName->SetText(GetText("txt_gift_name_" + kind));
        textInfo->SetText(GetText("txt_gift_info_" + kind));
    }
    Show();
}
