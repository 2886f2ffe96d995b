/*
 * Gathers the rows of the YAML tables into one map from key to texts, then hands them out a
 * language at a time. Each file passed to Read adds to the same map, so a key must be unique
 * across all of them. Faults in a row are thrown with their mark in the YAML, and Read turns them
 * into an error that names the file and line.
 */
#include "language_string_data.h"

#include <stdexcept>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include "engine/core/enum_names.h"

using language::Language;

namespace {

using Texts = std::array<std::string, language::languageCount>;

[[noreturn]] void Fail(const YAML::Node& node, const std::string& problem) {
    throw YAML::Exception(node.Mark(), problem);
}

/// A row is the English text alone, or a map from language to text.
Texts ReadTexts(const YAML::Node& row) {
    // Fills only the first cell, which Read checks as the English one.
    if (row.IsScalar()) return {row.Scalar()};
    // A list or a null gives empty texts, which Read then refuses.
    if (!row.IsMap()) return {};

    Texts texts;
    for (const auto& cell : row) {
        const std::string& column = cell.first.Scalar();
        const auto language = EnumFromName<Language>(column);
        if (!language) Fail(cell.first, "no language is called " + column);
        std::string& text = texts[static_cast<int>(*language)];
        if (!text.empty()) Fail(cell.first, column + " is given twice");
        text = cell.second.as<std::string>();
    }
    return texts;
}

std::string Place(const std::filesystem::path& file, const YAML::Mark& mark) {
    return fmt::format("{}:{}", file.string(), mark.line + 1);
}

}  // namespace

void LanguageStringData::Read(const std::filesystem::path& file) try {
    const YAML::Node rows = YAML::LoadFile(file.string());
    // An empty file loads as null and adds no rows.
    if (!rows.IsMap() && !rows.IsNull()) Fail(rows, "expected rows of `key: text`");

    for (const auto& row : rows) {
        const std::string& key = row.first.Scalar();
        const Item item{Place(file, row.first.Mark()), ReadTexts(row.second)};
        if (item.texts.front().empty()) Fail(row.first, key + " has no English text");
        // On a repeated key emplace keeps the earlier item, so `held` tells where that one stands.
        const auto [held, isNew] = items.emplace(key, item);
        if (!isNew) Fail(row.first, key + " is already given at " + held->second.place);
    }
} catch (const YAML::Exception& error) {
    throw std::runtime_error(Place(file, error.mark) + ": " + error.msg);
}

language::LanguageAssets LanguageStringData::Column(Language language) const {
    language::LanguageAssets assets;
    for (const auto& [key, item] : items) {
        const std::string& text = item.texts[static_cast<int>(language)];
        // Skipping the whole pair keeps both lists in step.
        if (text.empty()) continue;
        assets.listKey.push_back(key);
        assets.listValue.push_back(text);
    }
    return assets;
}
