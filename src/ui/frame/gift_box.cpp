/*
 * Fills a reward card from a gift record and drives the animator that presents it. SetGift stores
 * the record, sets each picture and text, and hides the parts the gift has no use for. Appear,
 * SetBoxIdle and Unbox only fire triggers, so what they play depends on the animator still being
 * enabled.
 */
#include "ui/frame/gift_box.h"

#include "app/string_formats.h"
#include "data/balance/equipment/data_balance_equipment.h"
#include "data/blueprint_icon.h"
#include "data/data_common.h"
#include "data/save/data_save_equipments.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(GiftBox);

namespace {

const SpriteFrame* BlueprintSprite(int id) {
    // A blueprint without a sprite of its own takes its kind's shared one, the kind being the id
    // divided by idsPerKind.
    if (const SpriteFrame* own = BlueprintIcon::GetSpriteById(id)) return own;
    return SpriteAt(DataCommon::Instance()->allSpriteEquipments->allBlueprintSprites,
                    id / idsPerKind);
}

// Empty for other gift types, and for an id missing from the default equipment.
std::string KindName(const DataGiftBox& gift) {
    if (gift.type != GiftType::BlueprintEquipment && gift.type != GiftType::Equipment) return "";
    const Equipment* item = DataSaveEquipments::DefaultDatas().Find(gift.id);
    return item ? DataBalanceEquipment::GetStringName(item->type) : "";
}

}  // namespace

void GiftBox::Describe(Fields& fields) {
    fields("canvasGroup", canvasGroup)("animator", animator)("fxNewEquipment", fxNewEquipment);
    fields("box", box)("icon", icon)("goCard", goCard)("iconCard", iconCard);
    fields("goNumber", goNumber)("textNumber", textNumber);
    fields("goStatus", goStatus)("textStatus", textStatus)("textName", textName);
}

void GiftBox::SetGift(const DataGiftBox& gift, bool isActive, bool keepTemplateSize) {
    dataGift = gift;
    // Nothing here switches the animator on again, so a card filled this way stays still when it
    // is reused.
    if (keepTemplateSize) animator->SetEnabled(false);
    box->SetSprite(gift.spriteBox);
    icon->SetSprite(gift.spriteIcon);

    goCard->SetActive(gift.isCard);
    const bool isBlueprint = Gift{gift.type}.IsBlueprint();
    // Passing null clears the picture an earlier gift may have left on a reused card.
    if (iconCard) iconCard->SetSprite(isBlueprint ? BlueprintSprite(gift.id) : nullptr);
    if (textName) textName->SetText(KindName(gift));

    // Zero or less hides the number, and SetNumber alone doesn't bring it back.
    goNumber->SetActive(gift.number > 0);
    SetNumber(ToText(gift.number, StringFormats::FomatOfResource));
    goStatus->SetActive(!gift.status.empty());
    textStatus->SetText(gift.status);
    node->SetActive(isActive);
}

void GiftBox::SetNumber(std::string number) { textNumber->SetText(std::move(number)); }

void GiftBox::Appear() { animator->SetTrigger("Appear"); }

void GiftBox::SetBoxIdle() {
    node->SetActive(true);
    animator->SetTrigger("BoxIdle");
}

void GiftBox::Unbox() { animator->SetTrigger("Unbox"); }
