/*
 * Checks how equipment, squadrons and fuselages are saved, repaired and read back. Reads go
 * through records loaded from the preferences, so the tests write by one route and read by another
 * to prove that the two agree. A trial temporarily replaces the levels and ranks that these reads
 * return, until another game is set up.
 */
#include "data/save/data_save_equipments.h"

#include <gtest/gtest.h>

#include "data/balance/equipment/data_balance_equipment.h"
#include "data/save/data_save_profile.h"
#include "data/save/data_save_spaceship.h"
#include "play/run/game_setup.h"

using namespace DataSaveEquipments;
using PlayerPreferences::GetInt;
using PlayerPreferences::GetString;

namespace {

// Goes through the regular save call with just the id, level and rank filled in.
void Upgrade(int id, int level, int rank) {
    SaveEquipmentData({.instanceId = id, .level = level, .rank = rank});
}

// Looks the record up anew on each call, so it shows the current state. The id must have a record,
// since the result is dereferenced unchecked.
std::pair<int, int> LevelAndRank(int id) {
    return {GetEquipmentData(id)->level, GetEquipmentData(id)->rank};
}

}  // namespace

TEST(SavedEquipment, ANewPlayerGetsTheStartingKit) {
    // The pairs hold left and right for each slot, as the number within the kind plus one, with 0
    // for empty: 1005 on the right is written 6.
    EXPECT_EQ(GetSquadrons()[0], (Squadron{0, {1, 6}}));
    EXPECT_FALSE(GetSquadrons()[1]);
    EXPECT_EQ(GetInt("EquipmentMaxID"), 28);
    EXPECT_EQ(GetInt("RightEquipment-0-0"), 1005);
    EXPECT_EQ(GetString("Equipment3008"),
              R"({"instanceId":3008,"id":8,"type":3,"level":0,"rank":0,"rarity":2})");
    for (const auto& [id, item] : Datas()) {
        EXPECT_EQ(IsUnlocked(id), id == 1000 || id == 1001 || id == 1005) << id;
        // An unlock date exists for exactly the unlocked items.
        EXPECT_EQ(IsUnlocked(id), !DateUnlock(id).empty()) << id;
    }
}

TEST(SavedEquipment, DamagedRecordsAndSlotsAreRepaired) {
    EquipmentMaxID.Set(28);
    // Four kinds of damage: an empty record, JSON cut short, a number where text belongs, and a
    // record that lacks fields and has the wrong rarity.
    PlayerPreferences::SetString("Equipment1001", "");
    PlayerPreferences::SetString("Equipment1002", "{\"level\":");
    PlayerPreferences::SetInt("Equipment1004", 7);
    PlayerPreferences::SetString("Equipment1003", R"({"level":4,"rarity":1})");
    // Fuselage 77 is unknown and 2000 is no main gun. They are replaced by fuselage 0 and gun
    // 1000, while 1003 and 2001 keep their slots.
    Save(0, 77, {2000, 2001, -1}, {1003});
    CheckInit();

    EXPECT_EQ(GetSquadrons()[0], (Squadron{0, {1, 4}, {2, 0}}));
    // The level of 4 survives, while the missing fields and the rarity are restored from the
    // defaults.
    EXPECT_EQ(Datas().at(1003), (Equipment{1003, 3, TypeEquipment::MainGun, 4, 0, 4}));
    for (const int id : {1000, 1001, 1002, 1004}) {
        EXPECT_EQ(Equipment::FromStringData(GetString(Format("Equipment{0}", id))),
                  DefaultDatas().at(id));
    }
}

TEST(SavedEquipment, ReadsFollowEveryWrite) {
    // Loads the records first, so the writes below must reach data that has already been read.
    Datas();
    EXPECT_EQ(LevelAndRank(2003), std::pair(0, 0));
    Upgrade(2003, 12, 1);
    EXPECT_EQ(LevelAndRank(2003), std::pair(12, 1));
    EXPECT_EQ(Datas().at(2003).level, 12);
    PlayerPreferences::DeleteAll();
    EXPECT_EQ(LevelAndRank(2003), std::pair(0, 0));
    EXPECT_FALSE(GetEquipmentData(2010));
}

TEST(SavedEquipment, OnlyAnOpenSquadronClearsTheBadge) {
    SetUnlocked(2000, true);
    // Squadron 1 is still locked, so placing the item there does not count as having seen it.
    SetLeftEquipments(1, {-1, 2000, -1});
    EXPECT_TRUE(IsNew(2000));
    EXPECT_FALSE(IsNew(2001));
    SetSquadronUnlock(1, true);
    EXPECT_FALSE(IsNew(2000));
    // The default of 1 tells a stored 0 from a key that is absent.
    EXPECT_EQ(GetInt("EQUIPMENT_NEW_2000", 1), 0);
}

TEST(SavedEquipment, FreeGunsAreGivenOnce) {
    MigrateFreeMainGuns();
    EXPECT_TRUE(IsUnlocked(1001));
    // Taken away again so that a second gift would be visible.
    SetUnlocked(1001, false);
    MigrateFreeMainGuns();
    EXPECT_FALSE(IsUnlocked(1001));
}

TEST(SavedEquipment, FuselagesBringLevelsAndAvatars) {
    // Level 2 is below what fuselage 2 starts with, so 5 is both returned and stored.
    DataSaveSpaceship::SetLevel(2, 0, 2);
    EXPECT_EQ(DataSaveSpaceship::GetLevel(2, 0), 5);
    EXPECT_EQ(GetInt("SPACESHIP_LEVELSTAT0_2"), 5);

    DataSaveSpaceship::SetUnlocked(4, true);
    // The last argument holds back the badge of the avatar. Avatar numbers are one above the
    // fuselage's, so fuselage 2 brings avatar 3, which gets its badge from the later date check.
    DataSaveSpaceship::SetUnlocked(2, true, false);
    EXPECT_TRUE(DataSaveProfile::GetAvatarIsNew(5));
    EXPECT_FALSE(DataSaveProfile::GetAvatarIsNew(3));
    DataSaveProfile::CheckDateUnlockAvatarAndFrame();
    EXPECT_TRUE(DataSaveProfile::GetAvatarIsNew(3));
    EXPECT_FALSE(DataSaveProfile::GetAvatarIsNew(2));
}

TEST(SavedEquipment, ATrialLendsThePlayersOwnUpgrades) {
    Datas();
    Save(0, 0, {1000, 2001, -1}, {1005, -1, -1});
    SetUnlocked(3002, true);
    Upgrade(1000, 9, 0);
    Upgrade(2001, 14, 1);
    Upgrade(3002, 21, 2);
    Upgrade(3003, 40, 4);  // not owned
    DataSaveSpaceship::SetRank(0, 3);
    DataSaveSpaceship::SetLevel(0, 1, 30);

    // Slot by slot, 1006 takes the upgrades of 1000. For 2005 the player's right side is empty, so
    // 2001 on the left lends its own. Nothing is worn in the third slot, so 3002 lends, as 3003 is
    // higher but not owned.
    GameSetup::SetNewGameTrial(5, {5, {1006, 2001, 3007}, {1005, 2005, -1}});
    EXPECT_EQ(LevelAndRank(1006), std::pair(9, 0));   // the same slot
    EXPECT_EQ(LevelAndRank(2005), std::pair(14, 1));  // the other side
    EXPECT_EQ(LevelAndRank(3007), std::pair(21, 2));  // the best owned
    EXPECT_EQ(DataSaveSpaceship::GetRank(5), 3);
    EXPECT_EQ(DataSaveSpaceship::GetLevel(5, 1), 30);

    // Setting up a campaign ends the loan, and the items show their own values again.
    GameSetup::SetNewGameCampaign(0, 0, 0);
    EXPECT_EQ(LevelAndRank(1006), std::pair(0, 0));
    EXPECT_EQ(DataSaveSpaceship::GetRank(5), 0);
}

TEST(SavedEquipment, AnyNumberInAnyKeyIsSurvived) {
    using namespace DataBalanceEquipment;
    Datas();
    // A copy taken before the damage, so that each round overwrites the same keys, whatever type
    // they held.
    const auto keys = platform::Preferences::All();
    for (const int garbage : {INT_MIN, -7, 999, INT_MAX}) {
        for (const auto& [key, value] : keys) PlayerPreferences::SetInt(key, garbage);
        for (const char* key : {"SPACESHIP_RANK_0", "SPACESHIP_LEVELSTAT1_0", "GENARAL_BLUEPRINT_0",
                                "BLUEPRINT_SPACESHIP_0", "GraphicsLevel"}) {
            PlayerPreferences::SetInt(key, garbage);
        }
        // Drops what is held in memory, so that CheckInit has to read the damaged keys.
        ResetStatic();
        CheckInit();
        Upgrade(1000, garbage, garbage);
        EXPECT_EQ(GetSquadrons()[0], (Squadron{0, {1, 6}}));
        EXPECT_GE(GetEquipmentDamage(0, 1000, 10, 0), 10);
        EXPECT_LE(GetUpMaxSavingPercent(0), 90);
        // The results here do not matter. The calls only have to return with extreme levels and
        // ranks in the save.
        IsCanFocusUpgrade();
        for (const int id : {0, 1000}) {
            IsCanLevelUpWithGold(id);
            GetStarBonusDescription(*FindDefault(id));
            GetNextUpgradePowerScore(GetEquipmentData(id));
        }
    }
}
