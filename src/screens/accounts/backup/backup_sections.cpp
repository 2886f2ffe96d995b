/*
 * Lays out the cloud backup: which sections it has, which saved values each holds, and in which
 * turn they are written back. Each DataBackup function builds a table of fields that tie a name in
 * the document to a getter and a setter. The ids given to Keyed only decide what is loaded; a
 * restore goes through the keys found in the document, so a setter may be handed an index outside
 * that list. Fields are written in table order, and a required map that is absent stops its
 * section there, which makes the order within a table matter.
 */
#include "screens/accounts/backup/backup_sections.h"

#include <numeric>

#include "data/balance/data_balance_play.h"
#include "data/balance/rewards/data_balance_battle_pass.h"
#include "data/balance/rewards/data_balance_progress_path.h"
#include "data/balance/run/data_balance_talent.h"
#include "data/balance/shop/data_balance_sale_packs.h"
#include "data/data_common.h"
#include "data/save/data_save_arena.h"
#include "data/save/data_save_battle_pass.h"
#include "data/save/data_save_daily_login.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_offline_rewards.h"
#include "data/save/data_save_overdrive.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_profile.h"
#include "data/save/data_save_progress_path.h"
#include "data/save/data_save_resources.h"
#include "data/save/data_save_shop.h"
#include "data/save/data_save_talent.h"
#include "data/save/data_save_tutorial.h"
#include "data/save/data_save_x2_gold.h"
#include "screens/accounts/backup/backup_items.h"

namespace {

using namespace BackupFields;
using Table = std::vector<BackupField>;

// Below(3) gives 0, 1, 2. A negative count gives an empty list; unclamped it would turn into a
// huge vector size.
std::vector<int> Below(int count) {
    std::vector<int> ids(std::max(count, 0));
    std::iota(ids.begin(), ids.end(), 0);
    return ids;
}

// The id goes through std::invoke, so it may be a pointer to a member, as for avatars, or a
// function such as std::identity for records that are plain numbers.
std::vector<int> IdsOf(const auto& records, auto id) {
    std::vector<int> ids;
    ids.reserve(std::size(records));
    for (const auto& record : records) ids.push_back(std::invoke(id, record));
    return ids;
}

/// For those who read the document online; never written back.
BackupField Summary(std::string name, std::function<int()> get) {
    // The empty setter discards the value, but it is still parsed, so a wrong shape is still an
    // error.
    return Single(std::move(name), get, [](int) {});
}

/// A locked entry travels as null.
BackupField UnlockDates(std::string name, std::string_view word, std::vector<int> ids,
                        Saved<std::string, int> date) {
    // Find and Restore work on an optional text, which keeps "no date" apart from an empty one in
    // both directions.
    return Keyed(
        std::move(name), word, std::move(ids), [date](int id) { return date.Find(id); },
        [date](int id, const std::optional<std::string>& text) { date.Restore(id, text); });
}

/// By level, then by star.
using StageStars = std::vector<std::vector<bool>>;

StageStars LoadStars(int stage) {
    StageStars levels;
    for (const int level : Below(DataBalancePlay::NumberLevel)) {
        // The levels are visited from 0 upwards, so a level's place in the outer list is its
        // number.
        const DataSavePlay::Stars stars = DataSavePlay::GetStageStarNumber(stage, level);
        levels.emplace_back(stars.begin(), stars.end());
    }
    return levels;
}

void OverwriteStars(int stage, const StageStars& levels) {
    // A key such as "stage -1" does parse to a negative index.
    if (stage < 0) return;
    for (int level = 0; const auto& flags : levels) {
        DataSavePlay::Stars stars{};
        // Copies no more flags than either side has. Flags missing from the document stay false,
        // and surplus ones are ignored.
        std::copy_n(flags.begin(), std::min(flags.size(), stars.size()), stars.begin());
        DataSavePlay::SetStageStarNumber(stage, level++, stars);
    }
}

// Field names need to be unique only within their section: two of these occur in the shop's table
// as well.
Table DataBackupArena() {
    using namespace DataSaveArena;
    return {
        Single("dataBlueprintBundles", DataBlueprintBundles),
        Single("resetBlueprintDailyCount", ResetBlueprintDailyCount),
        Single("isPopNoticeUnlockArena", IsPopNoticeUnlockArena),
    };
}

Table DataBackupEquipment() {
    using namespace DataSaveEquipments;
    // Equipment is written by the id inside each record, and its key is ignored; squadrons and
    // general blueprints go by their key. Only the general blueprints may be absent without
    // keeping equipmentMaxID from being written.
    return {
        Keyed("allUnlockSquadrons", "squadron", Below(MaxSlotSquadron), IsSquadronUnlocked,
              SetSquadronUnlock),
        Keyed("allEquipments", "", DefaultDatas().Keys(), BackupItems::LoadEquipment,
              [](int, const SaveEquipment& record) { BackupItems::OverwriteEquipment(record); }),
        Keyed("allGenaralBlueprints", "", {IDSpaceship, IDMainGun, IDCannon, IDDrone},
              GeneralBlueprint, Presence::Optional),
        Single("equipmentMaxID", EquipmentMaxID),
    };
}

Table DataBackupOfflineRewards() {
    using namespace DataSaveOfflineRewards;
    // Neither count depends on a map, so a document without them resets both to their default.
    return {
        Single("timelessFreeCollectCount", TimelessFreeCollectCount),
        Single("timelessRubyCollectCount", TimelessRubyCollectCount),
    };
}

Table DataBackupPlay() {
    using namespace DataSavePlay;
    // Far beyond the campaign; it keeps a nonsensical stage target from filling the memory.
    constexpr int lastStageCarried = 999;
    // A stage target of 12 loads stages 0 to 12, hence the + 1. The cap applies to loading alone;
    // stageTarget itself is carried uncut.
    return {
        Single("isStartWithNewVersion", IsStartWithNewVersion, SetIsStartWithNewVersion),
        Single("stageTarget", StageTarget),
        Single("chapterUnlocked", ChapterUnlocked),
        Keyed("allStageStars", "stage", Below(std::min(StageTarget(), lastStageCarried) + 1),
              LoadStars, OverwriteStars),
    };
}

Table DataBackupProfile() {
    using namespace DataSaveProfile;
    const auto common = DataCommon::Instance();
    // Stage target and star count are summaries here, so restoring the profile leaves them alone;
    // the target is restored by DataBackupPlay. The squadrons come last, so that their absence
    // costs none of the other fields.
    return {
        Single("userName", UserName),
        Single("userId", UserId),
        Single("userCountry", UserCountry),
        Single("lastBackupDate", LastBackupDate),
        Single("currentAvatar", CurrentAvatar),
        Single("currentFrame", CurrentFrame),
        UnlockDates("allUnlockAvatarDates", "avatar", IdsOf(common->dataAvatars, &DataAvatar::id),
                    AvatarDateUnlocked),
        UnlockDates("allUnlockFrameDates", "frame", IdsOf(common->dataFrames, &DataFrame::id),
                    FrameDateUnlocked),
        Summary("stageTarget", DataSavePlay::StageTarget),
        Summary("starCount", DataBalancePlay::GetTotalPlayStar),
        Keyed("allSquadrons", "squadron", Below(DataSaveEquipments::MaxSlotSquadron),
              DataSaveEquipments::GetSaveSquadron,
              [](int slot, const SaveSquadron& squadron) {
                  // The slot is taken from the key: the entry "squadron 2" is saved to slot 2.
                  DataSaveEquipments::Save(slot, squadron.idSpaceship, squadron.leftEquipments,
                                           squadron.rightEquipments);
              }),
    };
}

Table DataBackupProgressPath() {
    using namespace DataSaveProgressPath;
    // The four numbers precede the map, so they are already written if the collected nodes turn
    // out to be absent.
    return {
        Single("xp", XP),
        Single("xpSave", XPSave),
        Single("xpSaveChecker", XPSaveChecker),
        Single("xpSaveChecker1", XPSaveChecker1),
        Keyed("allCollectedNodes", "node", Below(DataBalanceProgressPath::MaxNodeNumber()),
              IsCollected),
    };
}

Table DataBackupResources() {
    using namespace DataSaveResources;
    // With no map to stop the section, a document that lacks it sets all three to their default,
    // whereas a null section leaves them as they are.
    return {Single("ruby", Ruby), Single("gold", Gold), Single("arenaMedal", ArenaMedal)};
}

Table DataBackupShop() {
    using namespace DataBalanceShopBoxes;
    using namespace DataSaveShop;
    // One pointer to the id member serves the three bundle lists below.
    constexpr auto id = &EquipmentBunbdle::idBundle;
    // Correct only while RaceX10 is the highest kind of box; a kind added after it would be
    // neither loaded nor restored.
    constexpr int boxKinds = static_cast<int>(TypeBoxEquipment::RaceX10) + 1;
    // The three maps of sale times are required and come first, so a document without the first of
    // them writes nothing of the shop. The combo packs are optional: without them the fields that
    // follow are still written.
    return {
        Keyed("allSaleComboBundleTime", "sale_combo", IdsOf(AllComboBundles(), id), SaleComboStart),
        Keyed("allSaleFuselageBundleTime", "sale_fuselage", IdsOf(AllFuselageBundles(), id),
              SaleFuselageStart),
        Keyed("allSaleEquipmentBundleTime", "sale_equipment", IdsOf(AllEquipmentBundles(), id),
              SaleEquipmentStart),
        Keyed("allDynamicComboPacks", "combo", IdsOf(AllComboStages, std::identity()),
              BackupItems::LoadCombo, BackupItems::OverwriteCombo, Presence::Optional),
        Single("wishOfRaceBox", WishOfRaceBox),
        Single("wishOfLegendaryBox", WishOfLegendaryBox),
        Single("isRemovedAds", IsRemovedAds,
               [](bool isRemoved) {
                   // A restore can only grant this. False, which is also what a missing value
                   // reads as, leaves the save unchanged.
                   if (isRemoved) IsRemovedAds.Set(true);
               }),
        Single("isBuyStarterPack", IsBuyStarterPack),
        Single("key0", Key0),
        Single("countAdsFreeKey0", CountAdsFreeKey0),
        Single("key1", Key1),
        Single("isFirstTimeBuyRuby", IsFirstTimeBuyRuby),
        Keyed("allListBuyZoneSaleBundle", "zone", Below(DataBalancePlay::NumberChapter),
              IsBuyZoneSaleBundle),
        Single("isPaidUser", IsPaidUser),
        Single("dataBlueprintBundles", DataBlueprintBundles),
        Single("resetBlueprintDailyCount", ResetBlueprintDailyCount),
        Keyed(
            "allCountTimeOpenBox", "box", Below(boxKinds),
            [](int kind) { return GetCountTimeOpenBox(TypeBoxEquipment(kind)); },
            [](int kind, int count) {
                // A document may name any number; the counts are kept by kind of box.
                if (kind >= 0 && kind < boxKinds)
                    SetCountTimeOpenBox(TypeBoxEquipment(kind), count);
            }),
    };
}

Table DataBackupSpaceship() {
    // The key serves the reader of the document; the fuselage to write is named by the id in its
    // record.
    return {
        Keyed("allSpaceships", "spaceship", DataSaveEquipments::DefaultSpaceshipDatas().Keys(),
              BackupItems::LoadSpaceship,
              [](int, const SaveSpaceship& record) { BackupItems::OverwriteSpaceship(record); }),
    };
}

Table DataBackupTalent() {
    using namespace DataSaveTalent;
    // The overdrive number comes from a save of its own but travels with the talents. Both single
    // values are written before the talent map can stop the section.
    return {
        Single("overdriveNumber", DataSaveOverdrive::OverdriveNumber),
        Single("currentTalent", CurrentTalentID),
        Keyed("allTalentNumbers", "talent", Below(DataBalanceTalent::NumberTalent), TalentNumber),
    };
}

Table DataBackupTutorial() {
    using namespace DataSaveTutorial;
    // Stages are numbered through all chapters: with 3 chapters of 10 stages the keys would run
    // from "stage 0" to "stage 29".
    constexpr int stages = DataBalancePlay::NumberChapter * DataBalancePlay::stagesPerChapter;
    return {
        Single("rateCount", RateCount),
        Single("rateStar", RateStar),
        Single("indexForceClickEquipment", IndexForceClickEquipment),
        Single("indexForceClickHome", IndexForceClickHome),
        Single("isFocusSpeed", IsFocusSpeed),
        Single("isHasShowInstructionGameSpeed", IsHasShowInstructionGameSpeed),
        Single("isHasIntructionTalentUI", IsHasIntructionTalentUI),
        Single("indexForceClickStage", IndexForceClickStage),
        Single("countShowDay", CountShowDay),
        Single("isHasTutXPPlay", IsHasTutXPPlay, SetIsHasTutXPPlay),
        Single("isHasTutUnlockCannonsPlay", IsHasTutUnlockCannonsPlay),
        Single("isHasTutCannonOpenEquipment", IsHasTutCannonOpenEquipment),
        Single("isHasTutEquipFireGun", IsHasTutEquipFireGun),
        Single("isHasIntructionTalentPlay", IsHasIntructionTalentPlay),
        Keyed("allActiveSlideChapterFx", "stage", Below(stages), IsActiveSlideChapterFx,
              [](int stage, bool isActive) {
                  // Only switching off is carried over; an entry that is true leaves its stage as
                  // it is.
                  if (!isActive) SetOffSlideChapterFx(stage);
              }),
    };
}

Table DataBackupX2Gold() {
    // Both fields are single values, so the absence of one does not keep the other from being
    // written.
    return {
        Single("countTimeBuyWithGem", DataSaveX2Gold::CountTimeBuyWithGem),
        Single("dateAutoX2Gold", DataSaveX2Gold::DateString),
    };
}

Table DataBackupDailyLogin() {
    // The count and its date are restored together; a document with only one of them gives the
    // other its missing value.
    return {
        Single("countDays", DataSaveDailyLogin::CountDays),
        Single("lastDateString", DataSaveDailyLogin::LastDateString),
    };
}

Table DataBackupBattlePass() {
    using namespace DataSaveBattlePass;
    // The three maps of collected gifts share this list of indexes, one for each entry of
    // AllPassGifts, starting at 0. They are all required, so the first that is absent also keeps
    // those after it from being written.
    const std::vector<int> tiers = Below(std::ssize(DataBalanceBattlePass::AllPassGifts()));
    return {
        Single("seasonStartDateString", SeasonStartDateString),
        Single("seasonEndDate", SeasonEndDate),
        Single("isPopNoticeUnlockBattlePass", IsPopNoticeUnlockBattlePass),
        Single("battlePassSeason", BattlePassSeason),
        Single("battlePassLevel", BattlePassLevel),
        Single("battlePassPoint", BattlePassPoint),
        Single("battlePassSavePoint", BattlePassSavePoint),
        // Missing must not read as 0, which is the paid pass.
        Single("idPremiumBattlePass", IdPremiumBattlePass, IdPremiumBattlePass.fallback),
        Single("numberCollectExtendGiftGoldPass", NumberCollectExtendGiftGoldPass),
        Keyed("allIsCollectedSilverPass", "silverpass", tiers, IsCollectedSilverPass),
        Keyed("allIsCollectedWatchAdsSilverPass", "silveradspass", tiers,
              IsCollectedAndWatchedAdsSilverPass),
        Keyed("allIsCollectedGoldPass", "goldpass", tiers, IsCollectedGoldPass),
    };
}

}  // namespace

// The list is built once, on the first call, but it holds the table functions rather than their
// tables. Each call of fields() therefore builds a fresh table, with ids that follow the save of
// that moment, such as the current stage target.
const std::vector<BackupSection>& BackupSections() {
    // The position in this list is the order in which sections are loaded; the number is the turn
    // in which they are written back, from resources at 1 to the battle pass at 14. Keep the turns
    // distinct, because the sort that uses them does not preserve the order of equals. The names
    // are keys in the document, so renaming one makes existing backups read as lacking that
    // section.
    static const std::vector<BackupSection> sections{
        {"DataBackupArena", 11, DataBackupArena},
        {"DataBackupEquipment", 6, DataBackupEquipment},
        {"DataBackupOfflineRewards", 7, DataBackupOfflineRewards},
        {"DataBackupPlay", 3, DataBackupPlay},
        {"DataBackupProfile", 4, DataBackupProfile},
        {"DataBackupProgressPath", 2, DataBackupProgressPath},
        {"DataBackupResources", 1, DataBackupResources},
        {"DataBackupShop", 8, DataBackupShop},
        {"DataBackupSpaceship", 5, DataBackupSpaceship},
        {"DataBackupTalent", 9, DataBackupTalent},
        {"DataBackupTutorial", 10, DataBackupTutorial},
        {"DataBackupX2Gold", 12, DataBackupX2Gold},
        {"DataBackupDailyLogin", 13, DataBackupDailyLogin},
        {"DataBackupBattlePass", 14, DataBackupBattlePass},
    };
    return sections;
}
