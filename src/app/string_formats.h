/*
 * Holds the shared format strings for numbers and dates, and maps a rarity to its menu colour
 * through a fixed table.
 */
#pragma once

#include <array>
#include <string_view>

#include "engine/core/color.h"

/// How the menus write numbers (see `ToText`) and colour rarities.
namespace StringFormats {

inline constexpr std::string_view FomatOfResource = "N0";
inline constexpr std::string_view FomatOfCurrency = "C";
inline constexpr std::string_view FormatOfScore = "000,000,000";

inline constexpr std::array RarityTierColors{Color::Rgb(0xffffff), Color::Rgb(0x00ff7e),
                                             Color::Rgb(0x00e4ff), Color::Rgb(0xff00e4),
                                             Color::Rgb(0xffcf00), Color::Rgb(0xffcf00)};

// A rarity outside the table takes the nearest end: -3 gives the first colour and 9 the sixth,
// which equals the fifth.
constexpr Color GetRarityTierColor(int rarity) {
    return RarityTierColors[Clamp<int>(rarity, 0, RarityTierColors.size() - 1)];
}

/// For `DateTime::Format`.
inline constexpr char dateAndTime[] = "%Y-%m-%d %H:%M:%S";

}  // namespace StringFormats
