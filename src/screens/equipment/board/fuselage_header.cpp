/*
 * Shows either a fuselage with its pilot, rarity, stars and upgrade hint, or the empty state, with
 * exactly one of the two parents active. Show can be called again for any id, and the filled part
 * is updated only when a fuselage is there to describe.
 */
#include "screens/equipment/board/fuselage_header.h"

#include "data/balance/equipment/data_balance_equipment.h"
#include "data/data_common.h"
#include "data/item_catalogue.h"
#include "engine/animation/skeleton.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "screens/equipment/cards/item_rows.h"
#include "screens/equipment/cards/star_row.h"
#include "screens/equipment/fuselage/fuselage_display.h"

REGISTER_COMPONENT(FuselageHeader);

void FuselageHeader::Describe(Fields& fields) {
    fields("pilot", pilot)("textFuselageName", textFuselageName)("rarity", rarity);
    fields("parentStars", parentStars)("fxUpgradeSpaceship", fxUpgradeSpaceship);
    fields("parentEmpty", parentEmpty)("parentFilled", parentFilled);
}

void FuselageHeader::Show(int id) {
    // Contains comes first, so IsFuselage is not asked about an id that the catalogue lacks, such
    // as that of an empty slot.
    const bool hasFuselage = ItemCatalogue::Contains(id) && ItemCatalogue::IsFuselage(id);
    parentEmpty->SetActive(!hasFuselage);
    parentFilled->SetActive(hasFuselage);
    if (!hasFuselage) return;

    textFuselageName->SetText(ItemName(id));
    ShowPilotFigure(*pilot, id);
    rarity->SetSprite(SpriteAt(DataCommon::Instance()->allRarityChar, ItemCatalogue::RarityOf(id)));
    parentStars->SetStar(ItemCatalogue::RankOf(id));
    fxUpgradeSpaceship->SetActive(DataBalanceEquipment::IsCanLevelUpWithGold(id));
}
