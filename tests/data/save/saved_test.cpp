/*
 * Checks the typed wrapper around a preference key and the saves built on it. A Saved value has a
 * key pattern and a default, reads what is stored, and falls back or corrects when that is
 * unusable. Several tests write the raw key and read through the wrapper, or the reverse, so the
 * stored format is fixed as well as the result.
 */
#include "data/save/saved.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/audio/audio_manager.h"
#include "app/game_datas.h"
#include "app/language/language_manager.h"
#include "data/save/data_save_battle_pass.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_resources.h"
#include "data/save/data_save_tutorial.h"
#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "platform/build_settings.h"
#include "play/run/game_setup.h"
#include "screens/rewards/quests/quest_rules.h"

using PlayerPreferences::GetInt;

TEST(Saved, FlagsAndTheirEncodings) {
    // The number passed on reading or writing fills the {0}, so plain(3) lives under PLAIN_3.
    constexpr Saved<bool, int> plain{"PLAIN_{0}", true};
    constexpr Saved<Inverted> inverted{"INVERTED", true};
    EXPECT_TRUE(plain(3) && inverted());
    plain.Set(3, false);
    inverted.Set(false);
    EXPECT_EQ(GetInt("PLAIN_3", -1), 0);
    EXPECT_EQ(GetInt("INVERTED", -1), 1);
    // Neither encoding writes a 2. Both read it as false, although false is stored as 0 in one and
    // as 1 in the other.
    PlayerPreferences::SetInt("PLAIN_3", 2);
    PlayerPreferences::SetInt("INVERTED", 2);
    EXPECT_FALSE(plain(3) || inverted());
}

TEST(Saved, AbsentIsNotEmptyAndGarbageReadsAsTheDefault) {
    constexpr Saved<std::string> text{"KEY"};
    // Find tells an absent key from a stored empty text, which a plain read with a default could
    // not.
    EXPECT_FALSE(text.Find());
    text.Set("");
    EXPECT_EQ(text.Find(), "");
    text.Set("garbage");
    // The outer parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ((Saved<int>{"KEY", 4}()), 4);
    EXPECT_EQ(Saved<platform::DateTime>{"KEY"}(), platform::DateTime());
    // Restoring nothing removes the key, which returns it to the state before the first write.
    text.Restore(std::nullopt);
    EXPECT_FALSE(text.Find());
}

TEST(Saved, OnlySpentGoldCountsForTheQuestAndAFortuneDoesNotWrap) {
    using DataSaveResources::Gold;
    Gold.Add(500000);
    EXPECT_EQ(GetInt("RESOURCE_GOLD"), 520000);
    EXPECT_FALSE(QuestRules::IsHasDailyQuestComplete());
    // Falling from 520000 to 0 counts as spending and completes quest 4, which the gain before it
    // did not.
    Gold.Set(0);
    EXPECT_EQ(QuestRules::GetCompletedUnclaimedDailyQuests(), std::vector<int>{4});
    Gold.Add(INT_MAX);
    // The sum stops at INT_MAX instead of overflowing into a negative amount.
    Gold.Add(INT_MAX);
    EXPECT_EQ(Gold(), INT_MAX);
}

TEST(Saved, CampaignProgress) {
    DataSavePlay::SetStageStarNumber(5, 1, {true, false, true});
    // The last number of the key is the position in the list: the third star is won and the second
    // is stored as 0.
    EXPECT_EQ(GetInt("PLAY_STAR_5_1_2"), 1);
    EXPECT_EQ(GetInt("PLAY_STAR_5_1_1", -1), 0);

    DataSavePlay::SetIsStartWithNewVersion(true);
    // The flag belongs to the version it was set under, so a changed version makes it read false.
    platform::Settings().version += ".1";
    EXPECT_FALSE(DataSavePlay::IsStartWithNewVersion());

    platform::Settings().developer = true;
    // Nothing is stored yet, so this is the starting value for a developer. The write below takes
    // precedence over it.
    EXPECT_EQ(DataSavePlay::StageTarget(), 99);
    DataSavePlay::StageTarget.Set(2);
    EXPECT_FALSE(DataSaveTutorial::IsHasTutXPPlay());
    GameSetup::SetNewGameCampaign(1, 0, 0);
    EXPECT_TRUE(DataSaveTutorial::IsHasTutXPPlay());
}

TEST(Saved, GraphicsLevelScalesThePicture) {
    GameDatas::SetGraphicsLevel(2);
    EXPECT_EQ(Screen::ResolutionScale(), 0.7f);
    EXPECT_EQ(GetInt("GraphicsLevel"), 2);
}

TEST(Saved, ANumberOutOfItsRangeIsBroughtIntoItOnceWithAWarning) {
    using platform::Preferences::Value;
    namespace LanguageManager = language::LanguageManager;
    // Pairs a raw stored value with the getter that should correct it and the value it should
    // become.
    struct Case {
        const char* key;
        Value stored;
        std::function<Value()> read;
        Value expected;
    };
    const auto stageTarget = [] { return DataSavePlay::StageTarget(); };
    // Returns a getter that holds its own copy of the squadron, so it can run after this call has
    // ended.
    const auto fuselage = [](int squadron) {
        return [squadron] { return DataSaveEquipments::IdSpaceship(squadron); };
    };
    // Most numbers move to the nearest end of their range, as 9 becomes 5 and 7.5 becomes 1. An
    // unsuitable fuselage becomes -1 instead, an unknown language the default one, and NAN, which
    // has no nearest end, 0.
    const Case cases[] = {
        {"PLAY_STAGE_TARGET", -1000, stageTarget, 0},
        {"PLAY_STAGE_TARGET", INT_MIN + 1, stageTarget, 0},
        {"BATTLE_PASS_LEVEL", -2, [] { return DataSaveBattlePass::BattlePassLevel(); }, 0},
        {"GetIdSpaceship0", 1000000, fuselage(0), -1},
        {"GetIdSpaceship2", 6, fuselage(2), -1},
        {"RESOURCE_RUBY", -5, [] { return DataSaveResources::Ruby(); }, 0},
        {"RESOURCE_GOLD", INT_MIN, [] { return DataSaveResources::Gold(); }, 0},
        {"Language", 99, [] { return static_cast<int>(LanguageManager::GetLanguage()); },
         static_cast<int>(LanguageManager::defaultLanguage)},
        {"GraphicsLevel", 9, [] { return GameDatas::GraphicsLevel(); }, 5},
        {"VolumeMusic", NAN, [] { return Oru::AudioManager::VolumeMusic(); }, 0.f},
        {"VolumeMusic", 7.5f, [] { return Oru::AudioManager::VolumeMusic(); }, 1.f},
    };
    std::string warnings;
    // The sink refers to the local string, so it has to be removed before the test ends.
    Log::SetSink([&](LogLevel level, const std::string& text) {
        if (level == LogLevel::Warning) warnings += text + '\n';
    });
    for (const auto& [key, stored, read, expected] : cases) {
        platform::Preferences::Set(key, stored);
        // Cleared after the raw write, so that only warnings from reading are counted.
        warnings.clear();
        EXPECT_EQ(read(), expected) << key;
        EXPECT_EQ(*platform::Preferences::Find(key), expected) << key << " is not mended";
        // The first read has already corrected the stored value, so this one must be silent. One
        // line break in total proves it.
        EXPECT_EQ(read(), expected) << key;
        EXPECT_EQ(std::ranges::count(warnings, '\n'), 1) << key << ":\n" << warnings;
    }
    // Nothing is wrong with a key that is absent, nor with a number at an end of its range.
    platform::Preferences::DeleteAll();
    warnings.clear();
    EXPECT_EQ(DataSaveResources::Gold(), 20000);
    DataSavePlay::StageTarget.Set(600);  // beyond the campaign, where the arena opens
    EXPECT_EQ(DataSavePlay::StageTarget(), 600);
    DataSaveEquipments::IdSpaceship.Set(0, noItem);
    EXPECT_EQ(DataSaveEquipments::IdSpaceship(0), noItem);
    Log::SetSink({});
    EXPECT_EQ(warnings, "");
}
