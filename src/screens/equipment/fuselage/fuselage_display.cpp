/*
 * Fills a fuselage's panel from its saved record and sets the skeletons for the ship and its
 * pilot. Show writes the figures, name, rarity, stars and blueprints, then leaves the skill texts
 * to ShowSkills, which needs the rank for the perk list. The two figure functions stand apart from
 * the class so that other screens can use them, as PopupNewEquipment does.
 */
#include "screens/equipment/fuselage/fuselage_display.h"

#include "app/language/language_manager.h"
#include "data/balance/equipment/data_balance_fuselage.h"
#include "data/blueprint_icon.h"
#include "data/data_common.h"
#include "data/item_catalogue.h"
#include "data/resource_paths.h"
#include "engine/animation/skeleton.h"
#include "engine/core/format.h"
#include "engine/resources/resources.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "screens/equipment/cards/item_rows.h"
#include "screens/equipment/cards/star_row.h"
#include "screens/equipment/item_purchase.h"

REGISTER_COMPONENT(FuselageDisplay);

using language::LanguageManager::GetText;

namespace {

void ChangeDataAsset(Skeleton& skeleton, const std::string& path, const std::string& idle) {
    const Ref<Node> data = Resources::Template(path);
    // Showing the same figure again lets its idle run on instead of starting it over.
    if (skeleton.GetData() == data) return;
    // The data goes in before Play, since the idle is looked up by name and the two kinds of
    // figure name theirs differently.
    skeleton.SetData(data);
    skeleton.Play(idle, true);
}

}  // namespace

void ShowFuselageFigure(Skeleton& skeleton, int idSpaceship) {
    ChangeDataAsset(skeleton, ResourcePaths::FuselageFigure(idSpaceship), "IdleHome");
}

void ShowPilotFigure(Skeleton& skeleton, int idSpaceship) {
    // Pilot paths count from 1, so fuselage 0 uses "Pilot 1".
    ChangeDataAsset(skeleton, Format("Skeletons/Pilots/Pilot {0}", idSpaceship + 1), "idle");
}

void FuselageDisplay::Describe(Fields& fields) {
    fields("figure", figure)("pilot", pilot)("textName", textName)("rarityImage", rarityImage);
    fields("parentStars", parentStars)("blueprintImage", blueprintImage);
    fields("textBlueprint", textBlueprint)("skillImage", skillImage)("textSkill", textSkill);
    fields("parentInactiveSkill", parentInactiveSkill)("inactiveSkillImage", inactiveSkillImage);
    fields("textInactiveSkill", textInactiveSkill);
    fields("allInactiveSkillSprites", allInactiveSkillSprites);
    fields("textStarPerks", textStarPerks)("isPerkListShort", isPerkListShort);
}

void FuselageDisplay::Show(int id) {
    // One copy of the record supplies both rarity and rank, so the picture, stars and perks agree.
    const Equipment fuselage = SavedRecord(id);
    ShowFuselageFigure(*figure, id);
    ShowPilotFigure(*pilot, id);
    textName->SetText(ItemName(id));
    rarityImage->SetSprite(SpriteAt(DataCommon::Instance()->allRarityChar, fuselage.rarity));
    parentStars->SetStar(fuselage.rank);
    blueprintImage->SetSprite(BlueprintIcon::GetSpriteById(id));
    textBlueprint->SetText(ItemPurchase::BlueprintStock(id));
    ShowSkills(id, fuselage.rank);
}

void FuselageDisplay::ShowSkills(int id, int rank) {
    using namespace DataBalanceFuselage;
    skillImage->SetSprite(DataSpaceship::SkillIcon(id));
    textSkill->SetText(GetText(Format("txt_spaceship_skill_{0}", id)));
    textStarPerks->SetText(isPerkListShort ? GetStarPerkListTextShort(id, rank)
                                           : GetStarPerkListText(id, rank));

    // A null sprite means that this fuselage has no passive skill. Its whole block is then hidden,
    // and the return leaves the picture and text untouched.
    const SpriteFrame* inactiveSkill = SpriteAt(allInactiveSkillSprites, id);
    parentInactiveSkill->SetActive(inactiveSkill != nullptr);
    if (!inactiveSkill) return;
    inactiveSkillImage->SetSprite(inactiveSkill);
    textInactiveSkill->SetText(GetText(Format("txt_spaceship_skill_inactive_{0}", id)));
}
