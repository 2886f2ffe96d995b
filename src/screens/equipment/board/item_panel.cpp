#include "screens/equipment/board/item_panel.h"

#include "app/audio/audio_manager.h"
#include "app/language/language_manager.h"
#include "data/balance/data_balance_daily_login.h"
#include "data/balance/data_balance_equipment.h"
#include "data/balance/data_balance_progress_path.h"
#include "data/blueprint_icon.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_resources.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "screens/equipment/cards/item_equipment.h"
#include "screens/equipment/cards/item_rows.h"
#include "screens/equipment/cards/power_score_display.h"
#include "ui/frame/upgrade_star_label.h"

REGISTER_COMPONENT(ItemPanel);

using namespace DataBalanceEquipment;
using language::LanguageManager::GetText;

namespace {

constexpr int topStar = RankUpCap + 1;

std::string BlueprintText(DataSaveEquipments::Blueprints stock) {
    if (stock.general < 1) return ToText(stock.own);
    return Format("{0} + <color=yellow>{1}</color>", stock.own, stock.general);
}

/// For an item that neither rubies nor the progress path lead to.
std::string UnlockTip(int instanceId) {
    const int day = DataBalanceDailyLogin::GetGiftDay(GiftType::Equipment, instanceId);
    if (day < 1) return GetText("txt_coming_soon");
    return Format(GetText("txt_unlock_at_daily_gift_day"), day);
}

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
    btnBuyIAP->SetActive(!isOwned && IsHasSale(instanceId));
    btnUpMaxStar->SetActive(IsCanBuyUpMax(instanceId));
    isOwned ? ShowOwned(item) : ShowLocked(instanceId);
}

void ItemPanel::ShowOwned(const Equipment& item) {
    const int cap = GetMaxLevel(item.rank);
    textEquipmentDisplayInfo->SetText(Format("Lvl: {0}/{1}", item.level, cap));
    levelBar->amount = Clamp(static_cast<float>(item.level) / cap, 0.f, 1.f);
    iconImage->SetSprite(BlueprintIcon::GetSprite(item.rarity));
    textBlueprint->SetText(BlueprintText(DataSaveEquipments::GetBlueprints(item.instanceId)));

    btnUpgradeLevel->SetActive(item.level < cap);
    levelCapped->SetActive(item.level >= cap);
    fxArrowUpgradeLevel->SetActive(DataSaveResources::Gold() >= GetGoldUpgradeEquipmentCost(item));
    textUpgradeLevel->SetText(GetStringEquipmentUpgradeCost(item) + "\n" +
                              GetText("txt_upgrade_level"));

    btnUpgradeRank->SetActive(item.rank < RankUpCap);
    rankCapped->SetActive(item.rank >= RankUpCap);
    fxArrowUpgradeRank->SetActive(IsCanRankUpEquipment(item.instanceId));
    textUpgradeRank->SetText(GetStringEquipmentUpgradeRankCost(item) + "\n<space=0.5em>" +
                             UpgradeStarLabel::Get(std::min(item.rank + 2, topStar)));
    textUpMaxStar->SetText(UpgradeStarLabel::Get(topStar));
}

void ItemPanel::ShowLocked(int instanceId) {
    textEquipmentDisplayInfo->SetText("Lvl: 0");

    const bool isCanUnlock = DataSaveEquipments::IsCanUnlock(instanceId);
    const int cost = ItemCatalogue::UnlockCostOf(instanceId);
    const std::string unlock = GetText("txt_unlock");
    btnUnlock->SetActive(isCanUnlock);
    textUnlock->SetText(cost < 1 ? unlock : Format("{0}<sprite name=ruby_icon> {1}", unlock, cost));

    const bool isOnPath = DataBalanceProgressPath::GetEquipmentUnlockXP(instanceId) >= 1;
    btnGoToProgressPath->SetActive(!isCanUnlock && isOnPath);
    textTipUnlock->SetText(isCanUnlock || isOnPath ? "" : UnlockTip(instanceId));
}

void ItemPanel::Celebrate() {
    animator->SetTrigger("Upgraded");
    Oru::AudioManager::PlayOneShot(TypeAudioSource::UISoundEffects, AllClipName::Sfx_Change);
}
