/*
 * Keeps the texts of one language in two parallel vectors, where a key and its text share a row,
 * and moves them to and from that language's file. Both lookups begin with a binary search of
 * listKey, so its keys must be in byte order; Load and Save keep the order they find and do not
 * sort.
 */
#include "app/language/language_assets.h"

#include <algorithm>
#include <fstream>

#include "engine/core/enum_names.h"
#include "engine/core/log.h"

namespace language {
namespace {

// The file is key, text, key, text... each ended by a character that no text holds.
constexpr char terminator = '\0';

std::filesystem::path FileOf(const std::filesystem::path& dataFolder, Language language) {
    return dataFolder / fmt::format("Language Assets/Language Assets {}", EnumName(language));
}

}  // namespace

LanguageAssets LanguageAssets::Load(const std::filesystem::path& dataFolder, Language language) {
    const std::filesystem::path path = FileOf(dataFolder, language);
    std::ifstream file(path, std::ios::binary);
    if (!file) Log::Warning("Cannot read the texts in {}", path.string());

    LanguageAssets assets;
    std::string key;
    std::string text;
    // A last key with nothing after it is dropped, so both vectors stay equally long.
    while (std::getline(file, key, terminator) && std::getline(file, text, terminator)) {
        assets.listKey.push_back(key);
        assets.listValue.push_back(text);
    }
    return assets;
}

bool LanguageAssets::Save(const std::filesystem::path& dataFolder, Language language) const {
    const std::filesystem::path path = FileOf(dataFolder, language);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    for (size_t row = 0; row < listKey.size(); ++row) {
        file << listKey[row] << terminator << listValue[row] << terminator;
    }
    // Flushed before the result is taken, or an error in the buffered bytes would show only when
    // the file closes.
    return file.flush().good();
}

const std::string* LanguageAssets::GetText(std::string_view key) const {
    const auto found = std::lower_bound(listKey.begin(), listKey.end(), key);
    if (found == listKey.end() || *found != key) return nullptr;
    return &listValue[found - listKey.begin()];
}

std::span<const std::string> LanguageAssets::KeysStartingWith(std::string_view prefix) const {
    const auto first = std::lower_bound(listKey.begin(), listKey.end(), prefix);
    // Sorted keys with one prefix lie side by side, so the first mismatch ends the run. The span
    // points into listKey and lasts only while that is unchanged.
    const auto last = std::find_if_not(
        first, listKey.end(), [&](const std::string& key) { return key.starts_with(prefix); });
    return {first, last};
}

}  // namespace language
