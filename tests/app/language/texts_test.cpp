#include <fstream>
#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "app/language/language_assets.h"
#include "engine/core/data_folder.h"
#include "engine/text/text_layout.h"

using namespace language;
namespace fs = std::filesystem;

namespace {

/// The keys in a source file that are whole: not a pattern, nor joined to another text.
std::vector<std::string> KeysNamedIn(const fs::path& file) {
    static const std::regex inCode(R"re("(txt_\w*[^_"\W])"(?!\s*\+))re");
    static const std::regex inTemplate(R"re(\b(txt_\w*[^_\W])(?![\w${]))re");
    std::vector<std::string> keys;
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        const size_t first = line.find_first_not_of(' ');
        if (line.find("txt_") == line.npos || line[first] == '#' || line[first] == '/') continue;
        const std::regex& pattern = file.extension() == ".yaml" ? inTemplate : inCode;
        for (std::sregex_iterator key(line.begin(), line.end(), pattern), end; key != end; ++key) {
            keys.push_back((*key)[1]);
        }
    }
    return keys;
}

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

TEST(SlowTexts, EveryLanguageHasEveryTextWithItsPlaceholdersTagsAndGlyphs) {
    const LanguageAssets english = LanguageAssets::Load(DataFolder(), Language::English);
    ASSERT_FALSE(english.listKey.empty());
    for (int number = 0; number < languageCount; ++number) {
        const auto texts = LanguageAssets::Load(DataFolder(), static_cast<Language>(number));
        for (const std::string& key : english.listKey) {
            SCOPED_TRACE(key + " in language " + std::to_string(number));
            const std::string* text = texts.GetText(key);
            EXPECT_TRUE(text);
            if (!text) continue;
            EXPECT_EQ(PlaceholdersAndTags(*text), PlaceholdersAndTags(*english.GetText(key)));
            EXPECT_EQ(TextLayout::Shape(RichText::Parse(*text, 40), {}).missingGlyphs, 0);
        }
    }
}
