#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>

#include "app/language/language_assets.h"

/// The authoring table: the rows of every file in assets/texts, a column for each language.
class LanguageStringData {
public:
    /// Throws, naming the file and line, at a repeated key, an unknown language or a row that has
    /// no English text.
    void Read(const std::filesystem::path& file);

    /// The filled cells of one column.
    language::LanguageAssets Column(language::Language language) const;

private:
    struct Item {
        std::string place;
        std::array<std::string, language::languageCount> texts;
    };

    std::map<std::string, Item> items;
};
