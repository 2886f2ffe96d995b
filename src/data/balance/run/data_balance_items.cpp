/*
 * Decides which supplies a run offers, how long to wait between pickups and which texts describe a
 * supply. GetAllDataItems chooses the rows for the run; GetRandomItems pairs them by index with
 * the caller's states, filters them and makes offers, from which PickByWeight draws. The trial and
 * the first campaign stages have their own rules, checked against the game setup on each call.
 * Nothing here raises a level: the states are only read.
 */
#include "data/balance/run/data_balance_items.h"

#include <algorithm>

#include "app/language/language_manager.h"
#include "data/balance/lookup.h"
#include "data/drone_wing_state.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "play/run/game_setup.h"

namespace DataBalanceItems {

namespace {

using language::LanguageManager::GetText;

// After the id come the highest level and the two bounds of the starting level. With 5, 1, 3 a
// supply starts at level 1 or 2; with 5, 5, 5 it starts at 5.
constexpr DataItemSupplies superPower{SupplyId::SuperPower, 5, 5, 5};
constexpr DataItemSupplies superDrones{SupplyId::SuperDrones, 5, 5, 5};
constexpr DataItemSupplies powerLevel{SupplyId::PowerLevel, 3, 3, 3};
constexpr DataItemSupplies heal{SupplyId::Heal, 4, 4, 4};
constexpr DataItemSupplies mainGunDamage{SupplyId::MainGunDamage, 5, 1, 3};
constexpr DataItemSupplies cannonDamage{SupplyId::CannonDamage, 5, 1, 3};
constexpr DataItemSupplies droneDamage{SupplyId::DroneDamage, 5, 1, 3};
constexpr DataItemSupplies doubleDrones{SupplyId::DoubleDrones, 5, 5, 5};

constexpr DataItemSupplies AllDataItems1[] = {
    superPower,    superDrones,  powerLevel,  heal,
    mainGunDamage, cannonDamage, droneDamage, doubleDrones,
};

// On their easiest level the first stages teach the supplies a few at a time.
constexpr DataItemSupplies basics[] = {superPower, powerLevel, heal};
constexpr DataItemSupplies basicsAndDamage[] = {superPower, powerLevel, heal, mainGunDamage,
                                                cannonDamage};
// Indexed by stage. Its length also sets how many stages IsFixedTableStage covers, so another
// entry extends the easy timings too.
constexpr std::span<const DataItemSupplies> AllFixedDataItems[] = {
    basics, basics, basics, basics, basics, basicsAndDamage,
};

constexpr Band<int> screenItemsByStage[] = {{0, 1}, {4, 2}, {9, 3}};
/// Drops come quickly until this many have been shown.
constexpr int quickDrops = 6;

constexpr std::pair<int, float (*)(int)> bonusBySupply[] = {
    {SupplyId::MainGunDamage, GetMainGunIncreaseDamage},
    {SupplyId::MaxHealth, GetIncreaseMaxHealthPoint},
    {SupplyId::DroneDamage, GetDroneIncreaseDamage},
    {SupplyId::CannonDamage, GetCannonIncreaseDamage},
};

bool Lists(std::span<const int> ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

DataItemSuppliesIngame OfferOf(const DataItemSupplies& row, const DataItemSuppliesIngame& state) {
    const bool oneLevel = row.minRandomStartLevel == row.maxRandomStartLevel;
    // A supply already held keeps its level; only one not yet taken gets a random start.
    if (state.level > 0) return {state.id, state.level, oneLevel};
    return {row.id, gameRandom.Range(row.minRandomStartLevel, row.maxRandomStartLevel), oneLevel};
}

/// Moves candidates to the result, each with a chance that goes by its weight.
std::vector<DataItemSuppliesIngame> PickByWeight(std::vector<DataItemSuppliesIngame> candidates) {
    std::vector<DataItemSuppliesIngame> picked;
    while (std::ssize(picked) < NumberRandom) {
        int total = 0;
        for (const auto& candidate : candidates) total += GetSupplyWeight(candidate.id);
        // Stops on an empty list and on one whose weights are all 0, such as DoubleDrones alone
        // while the drones are doubled. Without this the walk below would run past the end.
        if (total < 1) break;
        // The walk takes off one weight after another until the draw falls below 0. With weights
        // 100 and 45, a draw of 120 leaves 20 after the first and -25 after the second, which is
        // chosen. A weight of 0 can never be chosen.
        int draw = gameRandom.Range(0, total);
        auto chosen = candidates.begin();
        while ((draw -= GetSupplyWeight(chosen->id)) >= 0) ++chosen;
        picked.push_back(*chosen);
        // Removing the choice keeps a later round from picking it again.
        candidates.erase(chosen);
    }
    return picked;
}

}  // namespace

float TimeStartSuperUp() { return IsTrial() ? 4 : 30; }

float TimeNextLvUp() {
    return IsFixedTableStage() ? gameRandom.Range(5.f, 8.f) : gameRandom.Range(8.f, 12.f);
}

float TimeNextSuperUp() {
    if (IsTrial()) return gameRandom.Range(8.f, 12.f);
    return IsFixedTableStage() ? gameRandom.Range(20.f, 28.f) : gameRandom.Range(26.f, 40.f);
}

float TimeNextMinHp() {
    return IsFixedTableStage() ? gameRandom.Range(16.f, 40.f) : gameRandom.Range(20.f, 30.f);
}

float GetNextTimeDrop(int suppliesShown) {
    if (IsTrial()) return gameRandom.Range(2.f, 4.f);
    const bool isQuick = IsFixedTableStage() || suppliesShown < quickDrops;
    // Whole seconds with the upper bound excluded: 3 to 5 while quick, 5 to 9 afterwards.
    return static_cast<float>(isQuick ? gameRandom.Range(3, 6) : gameRandom.Range(5, 10));
}

bool IsFixedTableStage() {
    // All three conditions are needed: the same stage on a harder mode uses the full table and the
    // slower timings.
    return GameSetup::GameMode == GameMode::Campaign && GameCampaignSetup::StageMode == 0 &&
           GameCampaignSetup::StageIndex < std::ssize(AllFixedDataItems);
}

bool IsTrial() { return GameSetup::GameMode == GameMode::Trial; }

int MaxScreenItems() {
    return IsTrial() ? 3 : ValueOfBand(screenItemsByStage, GameCampaignSetup::StageIndex);
}

std::span<const DataItemSupplies> GetAllDataItems() {
    // The row count differs between stages, and so must the length of the states passed to
    // GetRandomItems.
    if (IsFixedTableStage()) return ClampedAt(AllFixedDataItems, GameCampaignSetup::StageIndex);
    return AllDataItems1;
}

int GetSupplyWeight(int id) {
    switch (id) {
        case SupplyId::DroneDamage:
        case SupplyId::SuperDrones: return 45;
        // Doubled drones cannot be doubled again, so the weight drops to 0. Otherwise it is 30 of
        // 620 when the full table is on offer, about 5%.
        case SupplyId::DoubleDrones: return DroneWingState::IsDoubled ? 0 : 30;
        default: return 100;
    }
}

std::vector<DataItemSuppliesIngame> GetRandomItems(std::span<const DataItemSuppliesIngame> states,
                                                   std::span<const int> ignoredIds,
                                                   std::span<const int> maxedIds) {
    const auto rows = GetAllDataItems();
    const bool isTesting = idItemTest >= 0;
    std::vector<DataItemSuppliesIngame> candidates;
    // Stopping at the shorter list keeps both lookups in range.
    for (size_t index = 0; index < std::min(states.size(), rows.size()); ++index) {
        const DataItemSuppliesIngame& state = states[index];
        const bool isCapped = isTesting || Lists(ListSupplyDisplay, state.id);
        // Strictly above: with a highest level of 5, a supply at level 5 is still offered and one
        // at 6 is not. Supplies that show no level, such as Heal, skip this check unless a test is
        // on.
        if (isCapped && state.level > rows[index].maxLevel) continue;
        if (Lists(ignoredIds, state.id) || Lists(maxedIds, state.id)) continue;
        if (!isTesting) {
            candidates.push_back(OfferOf(rows[index], state));
        } else if (state.id == idItemTest) {
            // The filters above hold for the tested supply as well. If they rule it out, no
            // candidate is left and the result is empty.
            return std::vector(NumberRandom, OfferOf(rows[index], state));
        }
    }
    return PickByWeight(std::move(candidates));
}

std::string GetSupplyName(int id, int level) {
    return GetText(Format("txt_supply_name_{0}", id)) + Format("[LV {0}]", level);
}

std::string GetSupplyInfo(int id, int level) {
    std::string info = GetText(Format("txt_supply_info_{0}", id));
    for (const auto& [supply, bonus] : bonusBySupply) {
        // Bonuses are shares, so MainGunDamage at level 2 has 0.3 and shows as 30%.
        if (supply == id) return Format("{0} {1}%", info, bonus(level) * 100);
    }
    return info;
}

}  // namespace DataBalanceItems
