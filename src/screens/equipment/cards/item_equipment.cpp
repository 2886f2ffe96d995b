/*
 * Turns an item's record into a card, or the card into an empty slot of some kind. Setup stores
 * the record first, because the level, the hints and InstanceId read it afterwards, and Clear
 * drops it again. Pictures come from shared sprite tables, indexed by the record's type and
 * rarity.
 */
#include "screens/equipment/cards/item_equipment.h"

#include "data/balance/equipment/data_balance_equipment.h"
#include "data/data_common.h"
#include "data/item_catalogue.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "screens/equipment/cards/star_row.h"

REGISTER_COMPONENT(ItemEquipment);

namespace {

const DataSpaceship& Sprites() { return *DataCommon::Instance()->allSpriteEquipments; }

// The enum value is the index, so the type sprites must be stored in the order of TypeEquipment.
const SpriteFrame* BadgeOf(TypeEquipment type) {
    return SpriteAt(Sprites().allTypeSprites, static_cast<int>(type));
}

bool IsCanRankUp(int id) {
    return ItemCatalogue::IsFuselage(id) ? DataBalanceEquipment::IsCanRankUpSpaceship(id)
                                         : DataBalanceEquipment::IsCanRankUpEquipment(id);
}

}  // namespace

// Border and rarity mark both go by rarity, although one table is named after rank; the rank
// itself shows only as stars.
ItemEquipment::Pictures ItemEquipment::PicturesOf(const Equipment& record) {
    return {DataSpaceship::ItemIcon(record.instanceId),
            SpriteAt(Sprites().allRankSprites, record.rarity), BadgeOf(record.type),
            SpriteAt(Sprites().allRaritySprites, record.rarity)};
}

void ItemEquipment::Describe(Fields& fields) {
    fields("iconImage", iconImage)("borderImage", borderImage)("typeImage", typeImage);
    fields("rarityImage", rarityImage)("textLevel", textLevel)("parentStars", parentStars);
    fields("objUse", objUse)("lockObject", lockObject)("filled", filled)("blank", blank);
    fields("fxNew", fxNew)("fxUpgrade", fxUpgrade)("fxUpgradeRank", fxUpgradeRank);
    fields("OnClick", &ItemEquipment::OnClick);
}

// The lock and fxNew are not touched here, so a reused card keeps them until its owner sets them.
void ItemEquipment::Setup(const Equipment& record, int newStatus, Click click, bool unlocked) {
    equipment = record;
    onClick = std::move(click);
    filled->SetActive(true);
    blank->node->Parent()->SetActive(false);

    const Pictures pictures = PicturesOf(record);
    iconImage->SetSprite(pictures.icon);
    borderImage->SetSprite(pictures.border);
    typeImage->SetSprite(pictures.type);
    rarityImage->SetSprite(pictures.rarity);
    rarityImage->node->SetActive(ItemCatalogue::IsFuselage(record.instanceId));
    parentStars->SetStar(record.rank);
    ShowLevel(unlocked);
    UpdateStatus(newStatus);
    SetUpgradeEffect(unlocked);
}

void ItemEquipment::ShowLevel(bool unlocked) {
    // Reads the record unchecked, so one must be stored by now. Level 0 still shows as "Lv 0"; a
    // negative level hides the plate.
    const bool hasLevel =
        unlocked && !ItemCatalogue::IsFuselage(equipment->instanceId) && equipment->level >= 0;
    textLevel->node->Parent()->SetActive(hasLevel);
    textLevel->SetText(hasLevel ? Format("Lv {0}", equipment->level) : "");
}

void ItemEquipment::UpdateStatus(int value) {
    status = value;
    // Used statuses start at 0: squadron 2 gives 20 on the right and 21 on the left, while
    // freeStatus is -1.
    objUse->SetActive(status >= 0);
}

void ItemEquipment::SetUpgradeEffect(bool unlocked) {
    const bool hints = unlocked && equipment;
    // A rank-up outranks a level-up, so at most one of the two effects is on. An empty slot has
    // neither.
    const bool canRankUp = hints && IsCanRankUp(InstanceId());
    fxUpgradeRank->SetActive(canRankUp);
    fxUpgrade->SetActive(hints && !canRankUp &&
                         DataBalanceEquipment::IsCanLevelUpWithGold(InstanceId()));
}

void ItemEquipment::SetUnlockState(bool unlocked, bool) { lockObject->SetActive(!unlocked); }

// The click handler stays, so an empty slot can still be tapped and then reports noItem.
void ItemEquipment::Clear(TypeEquipment type) {
    equipment.reset();
    filled->SetActive(false);
    fxNew->SetActive(false);
    blank->node->Parent()->SetActive(true);
    blank->SetSprite(BadgeOf(type));
    UpdateStatus(freeStatus);
}

void ItemEquipment::CopyTo(ItemEquipment& item) const {
    if (!equipment) return;
    // The target's own handler is passed back in, as Setup would otherwise replace it with an
    // empty one. The hints that Setup may light are put out afterwards.
    item.Setup(*equipment, status, item.onClick);
    item.SetUpgradeEffect(false);
}

void ItemEquipment::OnClick() {
    // A copy: the handler may set this card up anew.
    if (const Click action = onClick) action(*this);
}
