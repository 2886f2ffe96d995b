/*
 * Describes one item from its saved record and shows the actions that fit its state.
 * SetEquipmentDisplay fills the common part, switches between the owned and locked parents, and
 * hands over to ShowOwned or ShowLocked for the rest. Nothing here changes the save, so after a
 * purchase or upgrade the panel has to be set again to show the new values.
 */
#include "screens/equipment/board/item_panel.h"

#include "app/audio/audio_manager.h"
#include "app/language/language_manager.h"
#include "data/balance/equipment/data_balance_equipment.h"
#include "data/balance/rewards/data_balance_progress_path.h"
#include "data/blueprint_icon.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_resources.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "screens/equipment/cards/item_equipment.h"
#include "screens/equipment/cards/item_rows.h"
#include "screens/equipment/cards/power_score_display.h"
#include "screens/equipment/item_purchase.h"
#include "ui/frame/upgrade_star_label.h"

REGISTER_COMPONENT(ItemPanel);

using namespace DataBalanceEquipment;
using language::LanguageManager::GetText;

namespace {

// Ranks count from 0 and stars from 1, so the highest rank shows one star more than its number.
constexpr int topStar = RankUpCap + 1;

}  // namespace

void ItemPanel::Describe(Fields& fields) {
    fields("animator", animator)("equipmentDisplay", equipmentDisplay);
    fields("textEquipmentDisplayName", textEquipmentDisplayName);
    fields("textEquipmentDisplayInfo", textEquipmentDisplayInfo);
    fields("powerScoreDisplay", powerScoreDisplay)("btnBuyIAP", btnBuyIAP);
    fields("parentOwned", parentOwned)("levelBar", levelBar);
    fields("iconImage", iconImage)("textBlueprint", textBlueprint);
    fields("btnUpgradeLevel", btnUpgradeLevel)("textUpgradeLevel", textUpgradeLevel);
    fields("btnUpgradeRank", btnUpgradeRank)("textUpgradeRank", textUpgradeRank);
    fields("fxArrowUpgradeLevel", fxArrowUpgradeLevel)("fxArrowUpgradeRank", fxArrowUpgradeRank);
    fields("levelCapped", levelCapped)("rankCapped", rankCapped);
    fields("btnUpMaxStar", btnUpMaxStar)("textUpMaxStar", textUpMaxStar);
    fields("parentLocked", parentLocked)("btnUnlock", btnUnlock)("textUnlock", textUnlock);
    fields("textTipUnlock", textTipUnlock)("btnGoToProgressPath", btnGoToProgressPath);
}

void ItemPanel::SetEquipmentDisplay(int instanceId) {
    const Equipment item = SavedRecord(instanceId);
    const bool isOwned = DataSaveEquipments::IsUnlocked(instanceId);
    equipmentDisplay->Setup(item, freeStatus, {}, isOwned);
    equipmentDisplay->SetUpgradeEffect(false);
    equipmentDisplay->SetUnlockState(isOwned, true);
    textEquipmentDisplayName->SetText(GetStringName(item.type));
    powerScoreDisplay->Setup(item);

    parentOwned->SetActive(isOwned);
    parentLocked->SetActive(!isOwned);
    // The sale button is for locked items only, while the offer of the top rank depends on its own
    // test alone.
    btnBuyIAP->SetActive(!isOwned && IsHasSale(instanceId));
    btnUpMaxStar->SetActive(IsCanBuyUpMax(instanceId));
    isOwned ? ShowOwned(item) : ShowLocked(instanceId);
}

void ItemPanel::ShowOwned(const Equipment& item) {
    const int cap = GetMaxLevel(item.rank);
    textEquipmentDisplayInfo->SetText(Format("Lvl: {0}/{1}", item.level, cap));
    // The cast prevents integer division: level 5 of 20 fills 0.25 of the bar, where whole numbers
    // would give 0 until the cap. The clamp keeps a level above the cap from overfilling it.
    levelBar->amount = Clamp(static_cast<float>(item.level) / cap, 0.f, 1.f);
    iconImage->SetSprite(BlueprintIcon::GetSprite(item.rarity));
    textBlueprint->SetText(ItemPurchase::BlueprintStock(item.instanceId));

    // The button and its capped notice have opposite conditions, so exactly one of them is active.
    // The same holds for rank below.
    btnUpgradeLevel->SetActive(item.level < cap);
    levelCapped->SetActive(item.level >= cap);
    fxArrowUpgradeLevel->SetActive(DataSaveResources::Gold() >= GetGoldUpgradeEquipmentCost(item));
    textUpgradeLevel->SetText(GetStringEquipmentUpgradeCost(item) + "\n" +
                              GetText("txt_upgrade_level"));

    btnUpgradeRank->SetActive(item.rank < RankUpCap);
    rankCapped->SetActive(item.rank >= RankUpCap);
    fxArrowUpgradeRank->SetActive(IsCanRankUpEquipment(item.instanceId));
    // The label names the stars after the upgrade: rank 1 has 2 stars, and its next rank has 3,
    // which is 1 + 2. At the rank cap this would exceed the top by one, so it is limited to
    // topStar.
    textUpgradeRank->SetText(GetStringEquipmentUpgradeRankCost(item) + "\n<space=0.5em>" +
                             UpgradeStarLabel::Get(std::min(item.rank + 2, topStar)));
    textUpMaxStar->SetText(UpgradeStarLabel::Get(topStar));
}

void ItemPanel::ShowLocked(int instanceId) {
    textEquipmentDisplayInfo->SetText("Lvl: 0");

    // One of three cases applies. An item that can be unlocked gets the unlock button; one that
    // cannot, but has an XP goal of at least 1, gets the way to the progress path; any other gets
    // a written tip. The tip is emptied in the first two cases, so text from the previous item
    // does not linger.
    const bool isCanUnlock = DataSaveEquipments::IsCanUnlock(instanceId);
    btnUnlock->SetActive(isCanUnlock);
    textUnlock->SetText(ItemPurchase::UnlockCaption(instanceId));

    const bool isOnPath = DataBalanceProgressPath::GetEquipmentUnlockXP(instanceId) >= 1;
    btnGoToProgressPath->SetActive(!isCanUnlock && isOnPath);
    textTipUnlock->SetText(isCanUnlock || isOnPath ? "" : ItemPurchase::UnlockTip(instanceId));
}

// Plays only the effect and the sound; the figures on the panel stay as they are until
// SetEquipmentDisplay runs.
void ItemPanel::Celebrate() {
    animator->SetTrigger("Upgraded");
    Oru::AudioManager::PlayOneShot(TypeAudioSource::UISoundEffects, AllClipName::Sfx_Change);
}
