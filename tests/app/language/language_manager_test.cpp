/*
 * Sets the device locale or the saved "Language" number and reads texts back, to pin down how a
 * language is chosen, stored and passed on. With nothing saved the locale decides, a bad number
 * falls back to English, and a change reaches labels and listeners before it is saved.
 */
#include "app/language/language_manager.h"

#include "app/language/language_assets.h"
#include "app/language/language_text.h"
#include "app/prefs/player_preferences.h"
#include "engine/text/label.h"
#include "platform/device.h"
#include "support/scene_test.h"

using namespace language;

using LanguageTest = SceneTest;

TEST_F(LanguageTest, TheDeviceChoosesTheFirstLanguage) {
    const std::pair<const char*, Language> cases[] = {
        {"da_DK", Language::English},       {"zh_TW", Language::English},
        {"ar_EG", Language::English},       {"zh_CN", Language::ChineseSimplified},
        {"hr_HR", Language::SerboCroatian}, {"de_AT", Language::German},
    };
    for (const auto& [locale, expected] : cases) {
        platform::Device().locale = locale;
        // Each locale must give its own answer, so reading the language alone must not pin the
        // first choice.
        EXPECT_EQ(LanguageManager::GetLanguage(), expected) << locale;
    }
    EXPECT_EQ(LanguageManager::GetText("txt_loading"), "Lädt…");
    EXPECT_EQ(PlayerPreferences::GetInt("Language", -1), 12);
}

TEST_F(LanguageTest, FallsBackToEnglishThenToTheKey) {
    PlayerPreferences::SetInt("Language", 999);
    EXPECT_EQ(LanguageManager::GetText("txt_version"), "Version");
    EXPECT_EQ(LanguageManager::GetText("no such key"), "no such key");

    // Valid language numbers run from 0 to languageCount - 1, so this is the first invalid one.
    LanguageManager::SetLanguage(static_cast<Language>(languageCount));
    EXPECT_NE(TakeLog(), "");
    EXPECT_EQ(LanguageManager::GetText("txt_version"), "Version");
}

TEST_F(LanguageTest, AChangeRefillsLabelsShownOrNotBeforeItIsStored) {
    LanguageManager::SetLanguage(Language::English);
    const auto node = Build("{Label: {}, LanguageText: {key: txt_version, toUpper: true}}");
    EXPECT_EQ(node->Get<Label>()->Text(), "VERSION");

    Language seen{};
    // The listener is called before the new number is stored, so a read inside it still gives
    // English.
    LanguageManager::onChangeLanguage.Add(nullptr, [&] { seen = LanguageManager::GetLanguage(); });
    node->SetActive(false);
    LanguageManager::SetLanguage(Language::Spanish);
    EXPECT_EQ(node->Get<Label>()->Text(), "VERSIÓN");
    EXPECT_EQ(seen, Language::English);
    EXPECT_EQ(LanguageManager::GetLanguage(), Language::Spanish);
}

TEST_F(LanguageTest, ALanguageThatCannotBeReadWarnsAndHasNoKeys) {
    EXPECT_FALSE(LanguageAssets::Load("no such folder", Language::Thai).GetText("txt_loading"));
    EXPECT_NE(TakeLog(), "");
}
