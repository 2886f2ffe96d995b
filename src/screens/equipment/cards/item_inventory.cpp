/*
 * Adds to the basic card a foot and a cover that depend on ownership. SetOwnership switches the
 * parts through SetUnlockState and then fills in the texts.
 */
#include "screens/equipment/cards/item_inventory.h"

#include "data/blueprint_icon.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "screens/equipment/cards/star_row.h"

REGISTER_COMPONENT(ItemInventory);

void ItemInventory::Describe(Fields& fields) {
    // The base call registers the inherited fields, which Setup needs on this card too.
    ItemEquipment::Describe(fields);
    fields("textLockXP", textLockXP)("textPrice", textPrice)("textBlueprint", textBlueprint);
    fields("typeBlueprintImage", typeBlueprintImage)("fxSale", fxSale);
    fields("parentUnlock", parentUnlock)("parentBlueprint", parentBlueprint);
    fields("cover", cover)("infoRow", infoRow)("parentSelect", parentSelect);
}

void ItemInventory::SetUnlockState(bool unlocked, bool isCanUnlock) {
    ItemEquipment::SetUnlockState(unlocked, isCanUnlock);
    // Being owned wins over isCanUnlock. An owned card shows blueprints, one that can be unlocked
    // its price, and the rest the cover, without stars or info row.
    const bool isHidden = !unlocked && !isCanUnlock;
    parentUnlock->SetActive(!unlocked && isCanUnlock);
    parentBlueprint->SetActive(unlocked);
    cover->SetActive(isHidden);
    parentStars->node->SetActive(!isHidden);
    infoRow->SetActive(!isHidden);
}

void ItemInventory::SetOwnership(const EquipmentSort& row, std::string price,
                                 std::string lockText) {
    SetUnlockState(row.unlocked, row.isCanUnlock);
    // Every text is filled whatever the state, so nothing from a reused card's last item lingers.
    textPrice->SetText(std::move(price));
    textLockXP->SetText(std::move(lockText));
    textBlueprint->SetText(std::to_string(row.blueprint));
    typeBlueprintImage->SetSprite(BlueprintIcon::GetSpriteById(row.id));
}
