#include "screens/equipment/board/fuselage_header.h"

#include <algorithm>

#include "app/language/language_manager.h"
#include "data/balance/data_balance_equipment.h"
#include "data/data_common.h"
#include "data/item_catalogue.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "screens/equipment/cards/star_row.h"

REGISTER_COMPONENT(FuselageHeader);

namespace {

const SpriteFrame* PilotOf(int idSpaceship) {
    const auto& avatars = DataCommon::Instance()->dataAvatars;
    const auto found = std::ranges::find(avatars, idSpaceship + 1, &DataAvatar::id);
    return found != avatars.end() ? found->avatar : DataSpaceship::ItemIcon(idSpaceship);
}

}  // namespace

void FuselageHeader::Describe(Fields& fields) {
    fields("pilot", pilot)("textFuselageName", textFuselageName)("rarity", rarity);
    fields("parentStars", parentStars)("fxUpgradeSpaceship", fxUpgradeSpaceship);
    fields("parentEmpty", parentEmpty)("parentFilled", parentFilled);
}

void FuselageHeader::Show(int id) {
    const bool hasFuselage = ItemCatalogue::Contains(id) && ItemCatalogue::IsFuselage(id);
    parentEmpty->SetActive(!hasFuselage);
    parentFilled->SetActive(hasFuselage);
    if (!hasFuselage) return;

    textFuselageName->SetText(
        language::LanguageManager::GetText(Format("txt_fuselage_name_{0}", id)));
    pilot->SetSprite(PilotOf(id));
    rarity->SetSprite(SpriteAt(DataCommon::Instance()->allRarityChar, ItemCatalogue::RarityOf(id)));
    parentStars->SetStar(ItemCatalogue::RankOf(id));
    fxUpgradeSpaceship->SetActive(DataBalanceEquipment::IsCanLevelUpWithGold(id));
}
