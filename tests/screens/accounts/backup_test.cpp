/*
 * Restores backup documents into the save and compares the save before and after. Each test takes
 * the current save as JSON, changes it or writes a document by hand, and hands the text to the
 * restore, which answers through a callback some frames later. The cases cover a full round trip,
 * documents that must be refused whole, and values that are accepted but corrected.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "data/save/data_save_battle_pass.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_profile.h"
#include "data/save/data_save_resources.h"
#include "data/save/data_save_shop.h"
#include "screens/accounts/backup/backup_datas.h"
#include "screens/accounts/backup/data_backup.h"
#include "support/scene_test.h"

namespace {

using DataSaveResources::Gold;
using DataSaveResources::Ruby;
using Json = nlohmann::json;

class BackupTest : public SceneTest {
protected:
    // Writes the current save out as a backup and parses it, so comparing two of these compares
    // all that a backup carries.
    static Json Document() { return Json::parse(BackupDatas::LoadFromPrefs().ToJson()); }

    void BeginRestore(const std::string& text) {
        // Forgets the answer of an earlier restore, which would otherwise end the next wait at
        // once.
        result.reset();
        DataBackup::Instance()->OnRestore([this](bool succeeded) { result = succeeded; }, text);
    }

    // Runs frames until the callback has answered. If it never does, the expectation fails and the
    // result counts as a failed restore.
    bool Restore(const std::string& text) {
        BeginRestore(text);
        EXPECT_TRUE(RunUntil([this] { return result.has_value(); }));
        return result.value_or(false);
    }

    // Empty while a restore is under way, then whether it succeeded.
    std::optional<bool> result;
};

/// Gives every value that may be anything a value of its own.
void Scramble(Json& json, const std::string& name, int& counter) {
    // Goes down through objects and arrays. A value is judged only by its own key, or by its index
    // within an array.
    if (json.is_structured()) {
        for (const auto& [key, member] : json.items()) Scramble(member, key, counter);
    } else if (name == "id" || name == "stageTarget" || name == "starCount" || name == "userId" ||
               name == "isHasTutXPPlay") {
        // These keep their saved value, because they cannot take just any value. The caller works
        // out starCount itself.
        return;
    } else if (json.is_boolean()) {
        // Flips the flag, so a value that is not restored shows. The first squadron ends up true
        // whatever it was.
        json = !json.get<bool>() || name == "squadron 0";
    } else if (json.is_number()) {
        // Every number differs from the others, so two fields swapped by the restore show up as
        // well as one that is lost.
        json = ++counter;
    } else {
        // A combo has to keep its form to be read back. With the counter at 104 it becomes
        // 105|I1,B3001|2|3600|1, where other strings become just 105.
        json = name.starts_with("combo ") ? Format("{0}|I1,B3001|2|3600|1", ++counter)
                                          : std::to_string(++counter);
    }
}

TEST_F(BackupTest, EveryValueOfTheDocumentComesBack) {
    // At the gate of the last chapter, so that the stars of every stage up to it, which the
    // document then carries, agree with the target and the chapter.
    constexpr int gate = 89;
    // Set before the document is taken, since the target decides how many stages it lists.
    DataSavePlay::StageTarget.Set(gate);
    Json document = Document();
    int counter = 100;
    Scramble(document, "", counter);
    // What is derived from other values.
    document["DataBackupProfile"]["starCount"] =
        (gate + 1) * DataBalancePlay::NumberLevel * DataBalancePlay::NumberStar;
    // What has too narrow a range for a number of its own.
    document["DataBackupPlay"]["chapterUnlocked"] = 8;
    for (const auto& [squadron, fuselage] :
         {std::pair{"squadron 0", 2}, {"squadron 1", 1}, {"squadron 2", 0}}) {
        document["DataBackupProfile"]["allSquadrons"][squadron]["idSpaceship"] = fuselage;
        // A fuselage that flies is no longer new.
        document["DataBackupSpaceship"]["allSpaceships"][Format("spaceship {0}", fuselage)]
                ["isNew"] = false;
    }
    document["DataBackupTalent"]["currentTalent"] = 3;
    document["DataBackupTutorial"]["rateStar"] = 4;
    // The time of a sale has to agree with the first field of its combo. For 105|I1,B3001|2|3600|1
    // it is set to 105. A stage without a sale has no such key and is passed over.
    for (const int stage : {15, 25, 35, 45, 55, 65, 75, 85, 95}) {
        Json& shop = document["DataBackupShop"];
        const std::string combo = shop["allDynamicComboPacks"][Format("combo {0}", stage)];
        Json& times = shop["allSaleComboBundleTime"];
        const std::string key = Format("sale_combo {0}", stage);
        if (times.contains(key)) times[key] = combo.substr(0, combo.find('|'));
    }

    ASSERT_TRUE(Restore(document.dump()));
    EXPECT_EQ(document.size(), 14u);
    // The diff lists each path that differs, so a failure names the values that did not come back.
    EXPECT_EQ(Json::diff(document, Document()), Json::array());
}

TEST_F(BackupTest, AnItemWonAfterARestoreIsStillOwnedAfterTheNext) {
    ASSERT_TRUE(Restore(Document().dump()));
    // The first restore writes a text in place of a date for an item not owned. Winning the item
    // must replace it, or the next backup would carry the item as locked.
    EXPECT_EQ(DataSaveEquipments::DateUnlock(2003), "Not unlocked yet");
    DataSaveEquipments::SetUnlocked(2003, true, false);
    ASSERT_TRUE(Restore(Document().dump()));
    EXPECT_TRUE(DataSaveEquipments::IsUnlocked(2003));
    EXPECT_FALSE(DataSaveEquipments::IsUnlocked(2004));
}

TEST_F(BackupTest, WhatIsNoBackupChangesNothing) {
    Gold.Set(77);
    const Json before = Document();
    const std::string whole = before.dump();
    // These range from sound JSON without a known section, through sections and nested values of
    // the wrong type, to a document cut in half. The whole save is compared after each one, so a
    // section written before the error was met would show.
    for (const std::string& text : std::vector<std::string>{
             "null", "{}", "[]", "7", R"({"other": {}})", R"({"DataBackupPlay": null})",
             R"({"DataBackupResources": 5})", R"({"DataBackupResources": {"gold": "much"}})",
             R"({"DataBackupPlay": {"allStageStars": {"stage 0": [3]}}})",
             whole.substr(0, whole.size() / 2)}) {
        EXPECT_FALSE(Restore(text)) << text;
        EXPECT_EQ(Document(), before) << text;
    }
    EXPECT_NE(TakeLog().find("could not be parsed"), std::string::npos);
}

TEST_F(BackupTest, ACountOfBoxesOfAKindTheGameDoesNotHaveIsLeftOut) {
    Json document = Document();
    Json& boxes = document["DataBackupShop"]["allCountTimeOpenBox"];
    boxes["box 1"] = 7;
    boxes["box 4"] = 9;  // three kinds of box, counted in an array
    boxes["box -1"] = 9;
    // Unknown kinds do not make the restore fail: the key for box 1 is still taken, while 4 and -1
    // lie outside the three kinds.
    EXPECT_TRUE(Restore(document.dump()));
    EXPECT_EQ(DataSaveShop::GetCountTimeOpenBox(TypeBoxEquipment::RaceX1), 7);
}

TEST_F(BackupTest, MissingSectionsWriteZerosButGiveNoPaidPassAndNoOtherAccount) {
    DataSaveProfile::UserId.Set("mine");
    Gold.Set(77);
    // One known section is enough for the restore to succeed. The missing ones are written as
    // zeros, so the gold falls from 77 to 0, while the pass stays at -1 and the player's own id is
    // kept.
    EXPECT_TRUE(Restore(R"({"DataBackupProfile": {"userId": "../theirs", "userName": "Ada"}})"));
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(DataSaveBattlePass::IdPremiumBattlePass(), -1);
    EXPECT_EQ(DataSaveProfile::UserId(), "mine");
    EXPECT_EQ(DataSaveProfile::UserName(), "Ada");
    EXPECT_NE(TakeLog().find("section 'DataBackupShop' failed"), std::string::npos);

    // Here the section of the pass is present but does not name a paid one, which must also give
    // -1 and not 0.
    EXPECT_TRUE(Restore(R"({"DataBackupBattlePass": {"battlePassLevel": 3}})"));
    EXPECT_EQ(DataSaveBattlePass::BattlePassLevel(), 3);
    EXPECT_EQ(DataSaveBattlePass::IdPremiumBattlePass(), -1);
    TakeLog();
}

TEST_F(BackupTest, ARestoredNumberOutOfItsRangeIsTakenWithinIt) {
    Json document = Document();
    document["DataBackupPlay"]["stageTarget"] = -1000;
    document["DataBackupBattlePass"]["battlePassLevel"] = -2;
    document["DataBackupResources"]["gold"] = -50;
    ASSERT_TRUE(Restore(document.dump()));
    EXPECT_EQ(DataSavePlay::StageTarget(), 0);
    EXPECT_EQ(DataSaveBattlePass::BattlePassLevel(), 0);
    EXPECT_EQ(Gold(), 0);
    const std::string log = TakeLog();
    for (const char* key : {"PLAY_STAGE_TARGET", "BATTLE_PASS_LEVEL", "RESOURCE_GOLD"}) {
        // Each value that was moved into its range has to be named in the log by its save key.
        EXPECT_NE(log.find(key), std::string::npos) << key << " in " << log;
    }
}

// Eight stages with stars, 0 to 7, call for a target of 8. The restored -1 is first brought up to
// 0 and then raised, and the 0 in the logged message shows both steps.
TEST_F(BackupTest, ARestoredTargetBelowItsStarsIsRaisedAtOnce) {
    for (int stage = 0; stage < 8; ++stage) {
        DataSavePlay::SetStageStarNumber(stage, 0, {true, true, true});
    }
    DataSavePlay::StageTarget.Set(8);
    Json document = Document();
    document["DataBackupPlay"]["stageTarget"] = -1;
    ASSERT_TRUE(Restore(document.dump()));
    EXPECT_EQ(DataSavePlay::StageTarget(), 8);
    EXPECT_THAT(TakeLog(), testing::HasSubstr("[RepairProgress] StageTarget 0 -> 8"));
}

TEST_F(BackupTest, TheSaveIsAlwaysEitherTheOldOneOrTheRestored) {
    Ruby.Set(5);
    const std::string text = Document().dump();
    // Now differs from the 5 in the document, so the old and the restored save can be told apart.
    Ruby.Set(9);
    const float began = Time::RealNow();
    BeginRestore(text);
    // Stops at the answer or at the first frame in which the rubies read 0. That would be a save
    // already cleared but not yet filled, and the next check would fail on it.
    ASSERT_TRUE(RunUntil([this] { return result || Ruby() == 0; }));
    EXPECT_EQ(Ruby(), 5);
    // The answer comes after about 3.1 seconds of real time, so whoever waits for it must allow
    // for more than a few frames.
    EXPECT_NEAR(Time::RealNow() - began, 3.1f, 0.06f);
}

}  // namespace
