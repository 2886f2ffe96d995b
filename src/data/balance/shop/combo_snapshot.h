#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// One thing in a combo pack: an item, or blueprints for it.
struct ComboToken {
    int id = 0;
    bool isBlueprint = false;

    friend bool operator==(ComboToken, ComboToken) = default;
};

/// What a combo pack holds.
using ComboSnapshot = std::vector<ComboToken>;

/// Reads the saved form, "I1,I1004,B3001", passing over what is no token.
ComboSnapshot ParseComboTokens(std::string_view text);
std::string ComboText(const ComboSnapshot& tokens);

/// Four things for this player: an item of each kind that is at least as rare as the best one
/// owned and not `reserved` by another pack, with blueprints in place of a kind that has none.
/// None when that does not fill a pack.
std::optional<ComboSnapshot> TryResolveComboContent(const std::set<int>& reserved);

/// The seconds that a pack stays on sale: the rarer its items, the longer.
int ComboSaleDuration(const ComboSnapshot& tokens);
