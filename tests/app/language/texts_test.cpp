/*
 * Compares the text tables with the keys the program can ask for. One test scans sources and
 * templates for whole keys, a second fills key patterns with the game's own ids and counts, and
 * both look the results up in English. The slow test then takes the English key list as the
 * standard for all languages. A key that is neither written whole nor covered by a pattern here
 * goes unnoticed.
 */
#include <fstream>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "app/language/language_assets.h"
#include "data/balance/data_balance_play.h"
#include "data/balance/equipment/data_balance_spaceship.h"
#include "data/balance/run/data_balance_arena.h"
#include "data/balance/run/data_balance_items.h"
#include "data/balance/run/data_balance_talent.h"
#include "data/gift.h"
#include "data/item_catalogue.h"
#include "engine/core/data_folder.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/text/text_layout.h"

using namespace language;
namespace fs = std::filesystem;

namespace {

/// The keys in a source file that are whole: not a pattern, nor joined to another text. A key
/// that does not begin with "txt_" is found where code looks it up.
std::vector<std::string> KeysNamedIn(const fs::path& file) {
    // The last character may not be an underscore, and no plus may follow the closing quote. So
    // "txt_loading" is taken, while "txt_gift_name_" is a stem and "txt_gift_name_{0}" fails
    // because a brace is no word character.
    static const std::regex inCode(R"re("(txt_\w*[^_"\W])"(?!\s*\+))re");
    // On a line that calls GetText any quoted word of two or more characters that starts with a
    // letter counts as a key, with or without the "txt_" prefix.
    static const std::regex inLookUp(R"re("([A-Za-z]\w*[^_"\W])"(?!\s*\+))re");
    // Template keys may stand without quotes, so the look-ahead marks the end. For
    // txt_gift_name_{0} the match would shrink to txt_gift_name, but the underscore after it is a
    // word character and rules that out too.
    static const std::regex inTemplate(R"re(\b(txt_\w*[^_\W])(?![\w${]))re");
    std::vector<std::string> keys;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        const size_t first = line.find_first_not_of(' ');
        const bool looksUp = line.find("GetText(") != line.npos;
        // The search for a key has to come first: a blank line has no first character, and it
        // leaves here before line[first] is read. Lines that begin with # or / are comments or
        // directives.
        if ((!looksUp && line.find("txt_") == line.npos) || line[first] == '#' ||
            line[first] == '/') {
            continue;
        }
        const std::regex& pattern = file.extension() == ".yaml" ? inTemplate
                                    : looksUp                   ? inLookUp
                                                                : inCode;
        for (std::sregex_iterator key(line.begin(), line.end(), pattern), end; key != end; ++key) {
            keys.push_back((*key)[1]);
        }
    }
    return keys;
}

// The second argument is a count, not an end: Numbers(1, 3) gives 1, 2 and 3.
std::vector<std::string> Numbers(int from, int count) {
    std::vector<std::string> numbers;
    for (int n = from; n < from + count; ++n) numbers.push_back(std::to_string(n));
    return numbers;
}

std::vector<std::string> Ids(bool fuselages) {
    std::vector<std::string> ids;
    for (const int id : ItemCatalogue::AllIds()) {
        if (ItemCatalogue::IsFuselage(id) == fuselages) ids.push_back(std::to_string(id));
    }
    return ids;
}

// A multiset ignores order but keeps repeats. A translation may turn "{0} of {1}" round, yet it
// may not lose one of two equal tags.
std::multiset<std::string> PlaceholdersAndTags(const std::string& text) {
    static const std::regex mark(R"(\{[^}]*\}|<[^>]*>)");
    return {std::sregex_token_iterator(text.begin(), text.end(), mark), {}};
}

}  // namespace

TEST(Texts, EveryKeyInTheCodeAndTheTemplatesHasAnEnglishText) {
    const LanguageAssets english = LanguageAssets::Load(DataFolder(), Language::English);
    const fs::path resources = fs::canonical(DataFolder() / "resources");
    for (const fs::path& folder : {resources, resources / "../../src"}) {
        for (const auto& file : fs::recursive_directory_iterator(folder)) {
            if (!file.is_regular_file()) continue;
            for (const std::string& key : KeysNamedIn(file)) {
                EXPECT_TRUE(english.GetText(key)) << key << " in " << file.path().filename();
            }
        }
    }
}

// The keys that code builds from a pattern escape the search above. These are filled in as the
// game fills them, so that a new item, chapter or supply cannot come without its name.
TEST(Texts, EveryKeyBuiltFromAPatternHasAnEnglishText) {
    std::vector<std::string> gifts;
    // The loop relies on Frame being the last gift type and on numbers without gaps; a type added
    // after it would not be checked.
    for (int type = 0; type <= static_cast<int>(GiftType::Frame); ++type) {
        if (type != static_cast<int>(GiftType::Talent)) {
            gifts.emplace_back(EnumName(static_cast<GiftType>(type)));
        }
    }
    gifts.emplace_back("RaceKey");
    const std::vector<std::string> fuselages = Ids(true), gear = Ids(false);
    // SuperDrones serves as the highest supply number, and one is added because Numbers wants a
    // count.
    const std::vector<std::string> supplies = Numbers(0, SupplyId::SuperDrones + 1);
    const std::vector<std::string> talents = Numbers(0, DataBalanceTalent::NumberTalent);
    const std::pair<const char*, std::vector<std::string>> patterns[] = {
        {"txt_fuselage_name_{0}", fuselages},
        {"txt_spaceship_skill_{0}", fuselages},
        {"txt_star_perk_3_{0}", fuselages},
        {"txt_equipment_name_{0}", gear},
        {"txt_info_equipment_{0}", fuselages},
        {"txt_info_equipment_{0}", gear},
        {"txt_type_equipment_name_{0}", Numbers(1, 3)},
        {"txt_supply_name_{0}", supplies},
        {"txt_supply_info_{0}", supplies},
        {"txt_talent_name_{0}", talents},
        {"txt_talent_info_{0}", talents},
        {"txt_chapter_name_{0}", Numbers(0, DataBalancePlay::NumberChapter)},
        {"txt_stagemode_{0}", Numbers(0, DataBalancePlay::NumberLevel)},
        {"txt_arena_level_name{0}", Numbers(0, DataBalanceArena::RankNumber)},
        {"txt_spaceship_statname_{0}", Numbers(0, DataBalanceSpaceship::NumberStats)},
        {"txt_gift_name_{0}", gifts},
        {"txt_gift_info_{0}", gifts},
    };
    const LanguageAssets english = LanguageAssets::Load(DataFolder(), Language::English);
    for (const auto& [pattern, fills] : patterns) {
        for (const std::string& fill : fills) {
            const std::string key = Format(pattern, fill);
            EXPECT_TRUE(english.GetText(key)) << key;
        }
    }
}

TEST(SlowTexts, EveryLanguageHasEveryTextWithItsPlaceholdersTagsAndGlyphs) {
    const LanguageAssets english = LanguageAssets::Load(DataFolder(), Language::English);
    // With an empty English list the loops below would compare nothing and pass.
    ASSERT_FALSE(english.listKey.empty());
    for (int number = 0; number < languageCount; ++number) {
        const auto texts = LanguageAssets::Load(DataFolder(), static_cast<Language>(number));
        for (const std::string& key : english.listKey) {
            SCOPED_TRACE(key + " in language " + std::to_string(number));
            const std::string* text = texts.GetText(key);
            EXPECT_TRUE(text);
            // EXPECT_TRUE lets the test run on, so a missing text must be skipped before it is
            // dereferenced.
            if (!text) continue;
            EXPECT_EQ(PlaceholdersAndTags(*text), PlaceholdersAndTags(*english.GetText(key)));
            EXPECT_EQ(TextLayout::Shape(RichText::Parse(*text, 40), {}).missingGlyphs, 0);
        }
    }
}
