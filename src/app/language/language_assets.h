#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/language/language.h"

namespace language {

/// The texts of one language, as the build bakes them from assets/texts. None is empty.
struct LanguageAssets {
    std::vector<std::string> listKey;  // sorted
    std::vector<std::string> listValue;

    /// A file that cannot be read gives a warning and no keys.
    static LanguageAssets Load(const std::filesystem::path& dataFolder, Language language);
    /// False when the file cannot be written.
    bool Save(const std::filesystem::path& dataFolder, Language language) const;

    /// Null when the key is absent.
    const std::string* GetText(std::string_view key) const;
    /// The keys that start with `prefix`, in order.
    std::span<const std::string> KeysStartingWith(std::string_view prefix) const;
};

}  // namespace language
