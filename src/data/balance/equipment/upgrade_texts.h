#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Pieces of rich text that gear and fuselages have in common.
namespace UpgradeTexts {

inline constexpr int firstPerkStar = 2;
inline constexpr int lastPerkStar = 5;

/// "#RRGGBB"
std::string RarityColor(int rarity);
std::string Colored(std::string_view color, std::string_view text);

/// "3* Perk"
std::string StarLine(std::string_view color, int star, std::string_view perk);
/// One line for each star that has a perk, grey until `rank` reaches it.
std::string StarLines(int rarity, int rank, const std::function<std::string(int star)>& perkOf);

/// `lead`, then "own+general/cost" of an item's blueprints; all of it red when they are too few.
std::string BlueprintCost(std::string_view lead, int instanceId, int cost);

}  // namespace UpgradeTexts
