/*
 * Explains the reward of a tapped card by repeating the card beside a name and a description.
 * Talents take both texts from their balance data, and most other texts are looked up under a key
 * built from the gift's type.
 */
#include "ui/frame/popup_reward_infomation.h"

#include "app/language/language_manager.h"
#include "data/balance/equipment/data_balance_equipment.h"
#include "data/balance/run/data_balance_talent.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "ui/frame/gift_box.h"

REGISTER_COMPONENT(PopupRewardInfomation);

using language::LanguageManager::GetText;

namespace {

// A key with a nonzero id has texts of its own, while one with id 0 goes by its type's name.
std::string KindOf(const DataGiftBox& gift) {
    const bool isRaceKey = gift.type == GiftType::Key && gift.id != 0;
    return std::string(isRaceKey ? "RaceKey" : EnumName(gift.type));
}

}  // namespace

void PopupRewardInfomation::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("giftBox", giftBox)("textName", textName)("textInfo", textInfo);
}

std::string PopupRewardInfomation::NameOf(const DataGiftBox& gift) {
    if (gift.type == GiftType::Talent) return DataBalanceTalent::GetTalentName(gift.id);
    // Each fuselage has its own name, so id 3 looks up "txt_fuselage_name_3".
    if (gift.type == GiftType::Spaceship) return GetText(Format("txt_fuselage_name_{0}", gift.id));
    if (gift.type == GiftType::Equipment) {
        // Dividing by idsPerKind reduces the id to its kind, so all items of a kind share a name.
        return DataBalanceEquipment::GetStringName(
            static_cast<TypeEquipment>(gift.id / idsPerKind));
    }
    return GetText("txt_gift_name_" + KindOf(gift));
}

void PopupRewardInfomation::Setup(const GiftBox& card) {
    const DataGiftBox& gift = card.dataGift;
    giftBox->SetGift(gift);
    textName->SetText(NameOf(gift));
    // Spaceships and equipment have special names but use their type's common description.
    textInfo->SetText(gift.type == GiftType::Talent ? DataBalanceTalent::GetTalentInfo(gift.id)
                                                    : GetText("txt_gift_info_" + KindOf(gift)));
    Show();
}
