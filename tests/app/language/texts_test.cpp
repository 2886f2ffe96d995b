#include <fstream>
#include <regex>

#include <gtest/gtest.h>

#include "app/language/language_assets.h"
#include "engine/core/data_folder.h"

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
