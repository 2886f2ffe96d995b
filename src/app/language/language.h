#pragma once

namespace language {

/// The values are saved, and the names are the columns of assets/texts.
enum class Language {
    English,
    Vietnamese,
    Russian,
    Spanish,
    French,
    Portuguese,
    Arabic,
    Indonesian,
    Thai,
    Romanian,
    Italian,
    Japanese,
    German,
    Czech,
    Dutch,
    SerboCroatian,
    Korean,
    Turkish,
    ChineseSimplified,
};

inline constexpr int languageCount = static_cast<int>(Language::ChineseSimplified) + 1;

}  // namespace language
