/*
 * Composes the content of a combo pack for the current player and turns it into text and back.
 * TryResolveComboContent takes at most one item per kind from ChooseItems, then fills the places
 * of the kinds without a pick with blueprints from BuildBlueprintTargets. The result depends on
 * what is owned and equipped at that moment, so a caller that wants a lasting pack has to store
 * the text from ComboText.
 */
#include "data/balance/shop/combo_snapshot.h"

#include <algorithm>
#include <charconv>

#include "data/balance/lookup.h"
#include "data/dev_settings.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_equipments.h"
#include "engine/core/stable_sort.h"

namespace {

using DataSaveEquipments::IsOwned;
using ItemCatalogue::RarityOf;

// The number of kinds is also the number of places in a pack. A synergy looks only at kinds
// already chosen, so changing this order changes which half of a pair can bring in the other.
constexpr TypeEquipment comboKinds[] = {TypeEquipment::Fuselage, TypeEquipment::MainGun,
                                        TypeEquipment::Cannon, TypeEquipment::Drone};
/// When a pack holds the first, it offers the second too, whatever its rarity.
constexpr std::pair<int, int> ComboSynergyPairs[] = {{1, 1004}, {1004, 1}};

bool Holds(const std::vector<int>& ids, int id) { return std::ranges::count(ids, id) > 0; }

void SortRarestFirst(std::vector<int>& ids) { StableSort(ids, std::greater(), RarityOf); }

// Stays 0 when nothing is owned, which lets items of every rarity through in ChooseComboItem.
int GetOwnedMaxRarity() {
    int rarity = 0;
    for (const int id : ItemCatalogue::AllIds()) {
        if (IsOwned(id)) rarity = std::max(rarity, RarityOf(id));
    }
    return rarity;
}

std::vector<int> ItemsForSale(TypeEquipment kind, const std::set<int>& reserved) {
    std::vector<int> ids = ItemCatalogue::AllIds();
    std::erase_if(ids, [&](int id) {
        return KindOfItem(id) != kind || IsOwned(id) || reserved.contains(id) ||
               ItemCatalogue::UnlockCostOf(id) <= 0;
    });
    return ids;
}

std::optional<int> GetComboSynergyPick(const std::vector<int>& forSale,
                                       const std::vector<int>& chosen) {
    for (const auto& [item, partner] : ComboSynergyPairs) {
        // The partner must itself be on sale for the kind being filled, so one that is owned or
        // reserved is not offered.
        if (Holds(chosen, item) && Holds(forSale, partner)) return partner;
    }
    return std::nullopt;
}

/// The smallest step up: the least rare that is rare enough, and of those the cheapest.
std::optional<int> ChooseComboItem(std::vector<int> forSale, int targetRarity) {
    std::erase_if(forSale, [&](int id) { return RarityOf(id) < targetRarity; });
    if (forSale.empty()) return std::nullopt;
    return std::ranges::min(forSale, {}, [](int id) {
        // Rarity is compared before cost: with a target of 2, a rarity 2 item at 900 wins over a
        // rarity 3 item at 500.
        return std::pair(RarityOf(id), ItemCatalogue::UnlockCostOf(id));
    });
}

std::vector<int> EquippedItems() {
    std::vector<int> ids;
    for (int squadron = 0; squadron < DataSaveEquipments::MaxSlotSquadron; ++squadron) {
        if (!DataSaveEquipments::IsSquadronUnlocked(squadron)) continue;
        ids.push_back(DataSaveEquipments::IdSpaceship(squadron));
        for (const int id : DataSaveEquipments::GetLeftEquipments(squadron)) ids.push_back(id);
        for (const int id : DataSaveEquipments::GetRightEquipments(squadron)) ids.push_back(id);
    }
    return ids;
}

std::vector<int> WorthRankingUp(std::vector<int> ids) {
    std::erase_if(ids, [](int id) {
        // The catalogue is asked first, so that the other two checks never see an id it does not
        // hold.
        return !ItemCatalogue::Contains(id) || !IsOwned(id) || ItemCatalogue::IsMaxRank(id);
    });
    SortRarestFirst(ids);
    return ids;
}

/// What the player flies, then what the pack itself brings, then the rest of the hangar.
std::vector<int> BuildBlueprintTargets(const std::vector<int>& chosen) {
    std::vector<int> targets;
    for (const auto& group :
         {WorthRankingUp(EquippedItems()), chosen, WorthRankingUp(ItemCatalogue::AllIds())}) {
        for (const int id : group) {
            // An id keeps its first place, so the order of the groups is the order of priority
            // when the list is cut short.
            if (!Holds(targets, id)) targets.push_back(id);
        }
    }
    return targets;
}

std::vector<int> ChooseItems(const std::set<int>& reserved) {
    const int targetRarity = GetOwnedMaxRarity();
    std::vector<int> chosen;
    for (const TypeEquipment kind : comboKinds) {
        const std::vector<int> forSale = ItemsForSale(kind, reserved);
        std::optional<int> pick = GetComboSynergyPick(forSale, chosen);
        if (!pick) pick = ChooseComboItem(forSale, targetRarity);
        if (pick) chosen.push_back(*pick);
    }
    return chosen;
}

}  // namespace

ComboSnapshot ParseComboTokens(std::string_view text) {
    ComboSnapshot tokens;
    while (!text.empty()) {
        const std::string_view token = text.substr(0, text.find(','));
        // The last token has no comma after it, and the minimum keeps the cut inside the text.
        // From "I1,I1004" the first pass removes 3 characters, the second the remaining 5.
        text.remove_prefix(std::min(token.size() + 1, text.size()));
        if (token.empty()) continue;
        int id = 0;
        const char* end = token.data() + token.size();
        const auto [stop, error] = std::from_chars(token.data() + 1, end, id);
        // The number must reach the end of the token, so "I12x" is dropped, and so is a lone "B",
        // which has no digits.
        if (error == std::errc() && stop == end) tokens.push_back({id, token[0] == 'B'});
    }
    return tokens;
}

std::string ComboText(const ComboSnapshot& tokens) {
    std::string text;
    for (const ComboToken token : tokens) {
        if (!text.empty()) text += ',';
        text += (token.isBlueprint ? "B" : "I") + std::to_string(token.id);
    }
    return text;
}

std::optional<ComboSnapshot> TryResolveComboContent(const std::set<int>& reserved) {
    const std::vector<int> chosen = ChooseItems(reserved);
    // A pack of nothing but blueprints is made only under the developer setting.
    if (chosen.empty() && !DevSettings::ShowAllPacks()) return std::nullopt;

    // Cannot wrap below zero, because ChooseItems adds at most one item per kind.
    const size_t misses = std::size(comboKinds) - chosen.size();
    std::vector<int> targets = BuildBlueprintTargets(chosen);
    if (targets.size() < misses) return std::nullopt;
    // The check above means that this only shortens the list; growing it would add targets with id
    // 0.
    targets.resize(misses);

    ComboSnapshot tokens;
    for (const int id : chosen) {
        tokens.push_back({id, false});
        // Blueprints of a chosen item go right behind it and leave the targets, so they are not
        // added twice. Chosen 1 and 1004 with targets 3001 and 1 give "I1,B1,I1004,B3001".
        if (std::erase(targets, id) > 0) tokens.push_back({id, true});
    }
    for (const int id : targets) tokens.push_back({id, true});
    return tokens;
}

int ComboSaleDuration(const ComboSnapshot& tokens) {
    constexpr int day = 86400;
    constexpr int daysByItemsOfRarityS[] = {7, 12, 20};
    constexpr int daysWithRaritySS = 30;
    const auto itemsOf = [&](int rarity) {
        return static_cast<int>(std::ranges::count_if(tokens, [&](ComboToken token) {
            return !token.isBlueprint && RarityOf(token.id) == rarity;
        }));
    };
    // One item of rarity 4 is enough for 30 days. Otherwise the items of rarity 3 are counted:
    // none gives 7 days, one gives 12, or 1036800 seconds. Blueprints do not count.
    return day * (itemsOf(4) > 0 ? daysWithRaritySS : ClampedAt(daysByItemsOfRarityS, itemsOf(3)));
}
