// Saves of players further on, so that a script need not play its way there.

#include "data/balance/data_balance_play.h"
#include "data/balance/equipment/data_balance_equipment.h"
#include "data/balance/equipment/data_balance_spaceship.h"
#include "data/balance/rewards/data_balance_progress_path.h"
#include "data/home_notices.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_arena.h"
#include "data/save/data_save_battle_pass.h"
#include "data/save/data_save_challenges.h"
#include "data/save/data_save_daily_login.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_offline_rewards.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_progress_path.h"
#include "data/save/data_save_shop.h"
#include "data/save/data_save_spaceship.h"
#include "data/save/data_save_tutorial.h"
#include "drive/commands/loadouts.h"
#include "drive/driver.h"
#include "platform/clock.h"

namespace {

using drive::Loadout;

// Also clears the mark that would show the item as new.
void Own(int id) {
    ItemCatalogue::Unlock(id);
    DataSaveEquipments::SetIsNew(id, false);
}

// Empty slots are not unlocked but stay in the list, so that gun, cannon and drone keep their
// positions.
std::vector<int> OwnSide(const std::array<int, 3>& ids) {
    for (const int id : ids) {
        if (id != noItem) Own(id);
    }
    return {ids.begin(), ids.end()};
}

// Tells FitStarterCannons that a loadout was chosen before, so `gear` or `equip` followed by
// `veteran` keeps its gear. It is not saved and starts out false at each launch.
bool hasFitted = false;

void Fit(const Loadout& loadout) {
    hasFitted = true;
    DataSaveEquipments::CheckInit();
    Own(loadout.fuselage);
    DataSaveSpaceship::SetRank(loadout.fuselage, loadout.rank);
    for (int stat = 0; stat < DataBalanceSpaceship::NumberStats; ++stat) {
        DataSaveSpaceship::SetLevel(loadout.fuselage, stat, loadout.statLevel);
    }
    for (const int id : loadout.UpgradedItems()) {
        // A copy of the default entry, so the default stays as it was and only rank and level
        // differ from it.
        Equipment item = *DataSaveEquipments::FindDefault(id);
        item.rank = loadout.rank;
        item.level = loadout.itemLevel;
        DataSaveEquipments::SaveEquipmentData(item);
    }
    // The sides are unlocked while the arguments are built, so every item is owned by the time the
    // loadout is saved.
    DataSaveEquipments::Save(0, loadout.fuselage, OwnSide(loadout.left), OwnSide(loadout.right));
}

// The flags run in two directions: pointers and pending lessons are cleared, while done marks are
// set. A new flag belongs in the loop that matches its sense.
void FinishLessons() {
    using namespace DataSaveTutorial;
    IndexForceClickHome.Set(4);
    IndexForceClickStage.Set(10);
    IndexForceClickEquipment.Set(10);
    for (const auto& pointer : {IsFocusUpgradeFuselage, IsFocusUpgradeEquipment,
                                IsFocusUpgradeStarEquipment, IsFocusSpeed}) {
        pointer.Set(false);
    }
    for (const auto& done : {IsHasTutPlayStage4, IsHasTutWorldButton, IsRevealedHomeQuestButton,
                             IsRevealedHomeOfflineButton}) {
        done.Set(true);
    }
    for (const auto& lesson :
         {IsHasShowInstructionGameSpeed, IsHasTutUnlockCannonsPlay, IsHasIntructionTalentPlay,
          IsHasTutCannonOpenEquipment, IsHasTutEquipFireGun}) {
        lesson.Set(false);
    }
    SetIsHasTutXPPlay(false);
}

/// Stars on the first level of every stage before the target, and none from it on, which an
/// earlier launch of the script may have left.
void StarStagesBefore(int target) {
    using namespace DataBalancePlay;
    // Stages are numbered through all chapters, so this covers every one of them.
    for (int stage = 0; stage < NumberChapter * stagesPerChapter; ++stage) {
        if (stage < target) {
            DataSavePlay::SetStageStarNumber(stage, 0, {true, true, true});
            continue;
        }
        for (int level = 0; level < NumberLevel; ++level) {
            // Levels that have no stars already are not written again.
            if (DataSavePlay::GetStageStarNumber(stage, level) != DataSavePlay::Stars{})
                DataSavePlay::SetStageStarNumber(stage, level, {});
        }
    }
}

/// The first node of the progress path gives them.
void FitStarterCannons() {
    using namespace DataSaveProgressPath;
    // All three get the same value, the XP of the first node, so no difference between them is
    // left to be noticed.
    for (const auto& xp : {XP, XPSave, XPSaveChecker}) {
        // Past the setter, which would count it towards the quests.
        PlayerPreferences::SetInt(xp.key, DataBalanceProgressPath::GetNodeXP(0));
    }
    // Fuselage 0 with every rank and level at 0, a gun and a cannon on each side and no drones.
    // Gear fitted earlier is left alone.
    if (!hasFitted) Fit({0, 0, 0, 0, {1000, 2000, noItem}, {1005, 2001, noItem}});
}

// Puts the notices, the daily login and the offline rewards in the state of a player who has just
// dealt with them.
void SettleNotices() {
    DataSaveArena::IsPopNoticeUnlockArena.Set(false);
    DataSaveChallenges::IsPopNoticeUnlockChallenge.Set(false);
    DataSaveBattlePass::IsPopNoticeUnlockBattlePass.Set(false);
    DataSaveShop::IsFirstTimeBuyRuby.Set(true);
    DataSaveDailyLogin::LastDate.Set(platform::Clock::Now());
    DataSaveOfflineRewards::ResetTime();
    DataBalanceEquipment::TryAutoUnlockFreeSquadron(1);
    HomeNotices::isDelayCheckSalePack = false;
    // Enters the sale zone pack among those already shown.
    HomeNotices::shownSalePacksThisSession.insert(
        HomeNotices::SalePackKey({.typeSale = TypeSale::SaleZone}));
}

}  // namespace

DRIVER_COMMAND(veteran) {
    const int target = command.Int(0);
    if (target < 0) drive::Fail("no such stage");
    FitStarterCannons();
    // Whole division, so chapters count from 0: a target one below stagesPerChapter is still in
    // chapter 0, and stagesPerChapter itself is the first of chapter 1.
    DataSavePlay::ChapterUnlocked.Set(target / DataBalancePlay::stagesPerChapter);
    // Written by its key, past the setter, as the XP is.
    PlayerPreferences::SetInt(DataSavePlay::StageTarget.key, target);
    StarStagesBefore(target);
    FinishLessons();
    SettleNotices();
}

DRIVER_COMMAND(gear) {
    // Tested before the argument is read as a number, which this word is not.
    if (command.Text(0) == "max") return Fit(drive::bestLoadout);
    const int chapter = command.Int(0);
    // The signed size keeps the comparison with an int signed. With ten loadouts, chapters 0 to 9
    // pass.
    if (chapter < 0 || chapter >= std::ssize(drive::referenceLoadouts))
        drive::Fail("no such chapter");
    Fit(drive::referenceLoadouts[chapter]);
}

/// `equip RANK GUN CANNON DRONE [FUSELAGE]`: these on both sides, -1 for none, on the first
/// fuselage or the one given.
DRIVER_COMMAND(equip) {
    const std::array side{command.Int(1), command.Int(2), command.Int(3)};
    const int fuselage = command.Has(4) ? command.Int(4) : 0;
    // The stat level and the item level are both 0, and the rank goes to the fuselage and the
    // items alike. So `equip 2 1001 2000 3000` puts fuselage 0 and those three items at rank 2,
    // level 0.
    Fit({fuselage, 0, command.Int(0), 0, side, side, true});
}
