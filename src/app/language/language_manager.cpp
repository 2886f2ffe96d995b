/*
 * Looks up texts through languageAssets, which points to the table of the current language and is
 * null until the first SetLanguage; GetText makes that call itself if it comes first. Tables are
 * loaded on first use and then cached, so the English one is read only when it is chosen or a
 * lookup falls back on it.
 */
#include "app/language/language_manager.h"

#include <map>

#include "app/language/language_assets.h"
#include "data/save/saved.h"
#include "engine/core/data_folder.h"
#include "engine/core/enum_names.h"
#include "engine/text/draw_text.h"
#include "engine/text/fonts.h"
#include "engine/text/utf8.h"
#include "platform/device.h"

namespace language::LanguageManager {
namespace {

int DeviceDefault() {
    return static_cast<int>(
        EnumFromName<Language>(platform::Device().LanguageName()).value_or(defaultLanguage));
}

constexpr Saved<int> StoredLanguage{
    .key = "Language",
    .fallbackOf = DeviceDefault,
    .range = SavedRange::OneOf(languageCount, static_cast<int>(defaultLanguage))};

const LanguageAssets* languageAssets = nullptr;

const LanguageAssets& AssetsOf(Language language) {
    // A map keeps its entries in place as others are added, so languageAssets and the returned
    // references stay good. A failed load is cached too, as an empty table.
    static std::map<Language, LanguageAssets> allLanguageAssets;
    if (!allLanguageAssets.contains(language)) {
        allLanguageAssets[language] = LanguageAssets::Load(DataFolder(), language);
    }
    return allLanguageAssets[language];
}

/// The three languages that share Han characters each draw them their own way.
const char* FontTagOf(Language language) {
    switch (language) {
        case Language::Japanese: return "ja";
        case Language::Korean: return "ko";
        case Language::ChineseSimplified: return "zh-cn";
        default: return "en";
    }
}

}  // namespace

Language GetLanguage() {
    const auto stored = static_cast<Language>(StoredLanguage());
    return stored == Language::Arabic || EnumName(stored).empty() ? defaultLanguage : stored;
}

void SetLanguage(Language value) {
    // Each language has one table, so comparing addresses compares languages. The first choice
    // replaces nothing and drops no glyphs.
    if (languageAssets && languageAssets != &AssetsOf(value)) ForgetGlyphs();
    languageAssets = &AssetsOf(value);
    Fonts::SetLanguage(FontTagOf(value));
    Utf8::KeepDotOfCapitalI(value == Language::Turkish);
    // Listeners such as LanguageText call GetText at once, so the table must be switched before
    // this.
    onChangeLanguage();
    StoredLanguage.Set(static_cast<int>(value));
}

std::string GetText(std::string_view key) {
    if (!languageAssets) SetLanguage(GetLanguage());
    const std::string* text = languageAssets->GetText(key);
    if (!text) text = AssetsOf(defaultLanguage).GetText(key);
    return text ? *text : std::string(key);
}

std::vector<std::string> GetTextsStartingWith(std::string_view prefix) {
    std::vector<std::string> texts;
    // The keys come from English, so count and order are the same in each language, even where a
    // translation is missing.
    for (const std::string& key : AssetsOf(defaultLanguage).KeysStartingWith(prefix)) {
        texts.push_back(GetText(key));
    }
    return texts;
}

}  // namespace language::LanguageManager
