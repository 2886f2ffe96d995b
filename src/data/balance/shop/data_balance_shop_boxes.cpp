/*
 * Draws the random gifts of boxes, run loot and gift tables, and supplies the odds and the list of
 * items to wish for. An item draw picks the rarity by weight first and then an item of that
 * rarity, so adding items to a rarity does not make it more frequent. Both GetRandomGifts
 * functions add their blueprints to the save while drawing, whereas the two functions that return
 * several gifts only describe them. Box rolls also depend on the caller's wish chance and on a
 * saved count of rolls per box type.
 */
#include "data/balance/shop/data_balance_shop_boxes.h"

#include <algorithm>

#include "app/my_library.h"
#include "data/balance/rewards/data_balance_progress_path.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_equipments.h"
#include "engine/core/random.h"
#include "engine/core/stable_sort.h"

namespace DataBalanceShopBoxes {

namespace {

using ItemCatalogue::RarityOf;

constexpr float normalRarityWeights[] = {55, 45};
constexpr float raceRarityWeights[] = {35, 30, 20, 10, 5};

struct BoxFamily {
    // A reference to the saved value, so that a roll sees the wish as it is at that moment.
    const Saved<int>& wish;
    std::span<const float> rarityWeights;
    int firstRarity;  // of the very first roll that misses the wish
    int fewestBlueprints;
    int mostBlueprints;
};
// The normal box keeps its wish in WishOfRaceBox and the race boxes in WishOfLegendaryBox.
// Matching them up by name would mix up the players' wishes.
constexpr BoxFamily normalBox{DataSaveShop::WishOfRaceBox, normalRarityWeights, 0, 3, 6};
constexpr BoxFamily raceBox{DataSaveShop::WishOfLegendaryBox, raceRarityWeights, 2, 6, 11};

constexpr int rarityS = 3;
constexpr int mostWishBlueprints = 12;
constexpr float wishChanceDivisor = 3;

constexpr float lootRarityWeights[] = {55, 45};
constexpr int mostLootBlueprints = 4;

// For a player who owns nothing, and for one who owns everything.
constexpr std::array<float, 5> BlueprintRarityProbabilityLow = {65, 30, 5, 0, 0};
// Both rows add up to 100, and so does any blend of the two.
constexpr std::array<float, 5> BlueprintRarityProbabilityHigh = {35, 30, 25, 8, 2};

struct GiftRandom {
    Gift gift;
    float rate;
};
// The rates add up to 105, so a single rate is not a percentage.
constexpr GiftRandom allRandomGifts[] = {
    {{GiftType::Ruby, 100}, 5},
    {{GiftType::Gold, 1000}, 20},
    {{GiftType::Overdrive, 2}, 15},
    {{GiftType::Key, 1, 0}, 10},
    {{GiftType::Key, 1, 1}, 5},
    {{GiftType::GeneralBlueprint, 20, 0}, 5},
    {{GiftType::GeneralBlueprint, 20, 1000}, 15},
    {{GiftType::GeneralBlueprint, 20, 2000}, 15},
    {{GiftType::GeneralBlueprint, 20, 3000}, 15},
};

/// Gear first, then fuselages.
std::vector<int> AllItems() {
    std::vector<int> ids = ItemCatalogue::AllIds();
    // False sorts before true, which puts gear first, and the stable sort keeps the catalogue's
    // order within both groups.
    StableSort(ids, {}, ItemCatalogue::IsFuselage);
    return ids;
}

/// Every rarity has both gear and a fuselage.
std::vector<int> GetIdsByRarity(int rarity) {
    std::vector<int> ids = AllItems();
    std::erase_if(ids, [&](int id) { return RarityOf(id) != rarity; });
    return ids;
}

int RandomItemOf(int rarity) {
    const std::vector<int> ids = GetIdsByRarity(rarity);
    return gameRandom.Pick(ids);
}

int RandomNumberOf(const BoxFamily& box) {
    // The upper bound is exclusive, hence the 1: the normal box calls this with 3 and 7 and gets 3
    // to 6.
    return gameRandom.Range(box.fewestBlueprints, box.mostBlueprints + 1);
}

Gift CreditBlueprints(int id, int number) {
    ItemCatalogue::AddBlueprints(id, number);
    return ItemCatalogue::BlueprintGift(id, number);
}

/// A restored backup may hold any id.
int WishOf(const BoxFamily& box) {
    return ItemCatalogue::Contains(box.wish()) ? box.wish() : DataSaveShop::DefaultWishSpaceshipId;
}

EquipmentSort WishRowOf(int id) {
    EquipmentSort row{
        .id = id,
        .unlocked = DataSaveEquipments::IsOwned(id),
        .isCanUnlock = ItemCatalogue::IsCanUnlock(id),
        .xp = ItemCatalogue::IsFuselage(id) ? DataBalanceProgressPath::GetSpaceshipUnlockXP(id)
                                            : DataBalanceProgressPath::GetEquipmentUnlockXP(id),
        .rarity = RarityOf(id),
    };
    // Rank, level and blueprints are filled in for owned items only; other rows keep the defaults.
    if (row.unlocked) {
        row.rank = ItemCatalogue::RankOf(id);
        row.level = ItemCatalogue::LevelOf(id);
        row.blueprint = DataSaveEquipments::GetBlueprints(id).own;
    }
    return row;
}

}  // namespace

std::span<const float> AllRarityProbability(int family) {
    // Any family other than 0 gets the race weights. The span points at constants, so it stays
    // valid.
    return (family == 0 ? normalBox : raceBox).rarityWeights;
}

Gift GetRandomGifts(TypeBoxEquipment type, float& wishingProbability, bool forceS) {
    const bool isRace = type != TypeBoxEquipment::Normal;
    const BoxFamily& box = isRace ? raceBox : normalBox;
    if (gameRandom.Range(0.f, 100.f) < wishingProbability) {
        // The chance drops with each hit, from 40 to about 13.3 and then 4.4. The caller has to
        // pass the same variable to all rolls of an opening for this to work.
        wishingProbability /= wishChanceDivisor;
        // Double the usual number, up to 12. The normal box gives 6 to 12; a race box rolls at
        // least 6, so it gives exactly 12.
        return CreditBlueprints(WishOf(box), std::min(2 * RandomNumberOf(box), mostWishBlueprints));
    }
    // Reached only when the wish is missed, so a hit does not use up the fixed first roll.
    const int rolls = DataSaveShop::GetCountTimeOpenBox(type);
    DataSaveShop::SetCountTimeOpenBox(type, SaturatedSum(rolls, 1));
    // The count belongs to the type, so both kinds of race box have a first roll of their own,
    // fixed at rarity 2. The normal box starts at rarity 0.
    int rarity = rolls == 0 ? box.firstRarity : MyLibrary::GetRandomIndex(box.rarityWeights);
    // Comes after the draw, so it overrides the fixed first roll as well. Normal boxes ignore the
    // flag.
    if (isRace && forceS) rarity = rarityS;
    const int id = RandomItemOf(rarity);
    return CreditBlueprints(id, RandomNumberOf(box));
}

Gift GetRandomGifts() {
    std::vector<int> gear = GetIdsByRarity(MyLibrary::GetRandomIndex(lootRarityWeights));
    // Something is left to pick from because every rarity has gear besides its fuselage.
    std::erase_if(gear, ItemCatalogue::IsFuselage);
    const int number = gameRandom.Range(1, mostLootBlueprints + 1);
    return CreditBlueprints(gameRandom.Pick(gear), number);
}

std::vector<Gift> GetRandomBoxGifts(int number) {
    std::array<float, std::size(allRandomGifts)> rates{};
    std::ranges::transform(allRandomGifts, rates.begin(), &GiftRandom::rate);
    std::vector<Gift> gifts;
    // The number must not be negative: converted to an unsigned size, it would make reserve throw.
    gifts.reserve(number);
    for (int draw = 0; draw < number; ++draw) {
        gifts.push_back(allRandomGifts[MyLibrary::GetRandomIndex(rates)].gift);
    }
    return gifts;
}

std::vector<Gift> GetRandomBlueprintGifts(int number) {
    // Worked out once for all draws, which is enough because nothing is credited in the loop.
    const auto weights = GetBlueprintRarityProbability();
    std::vector<Gift> gifts;
    gifts.reserve(number);
    for (int draw = 0; draw < number; ++draw) {
        const int id = RandomItemOf(MyLibrary::GetRandomIndex(weights));
        if (const auto held = std::ranges::find(gifts, id, &Gift::id); held != gifts.end()) {
            // Repeated items are merged: drawing 7, 7 and 1004 gives two gifts, numbered 2 and 1.
            ++held->number;
        } else {
            gifts.push_back(ItemCatalogue::BlueprintGift(id, 1));
        }
    }
    return gifts;
}

float GetOwnedGearProgress() {
    float owned = 0;
    float total = 0;
    for (const int id : AllItems()) {
        // The lowest rarity weighs 1 and the highest 5. Owning a rarity 4 item but not a rarity 0
        // one gives 5 / 6. The catalogue must not be empty, or this would divide zero by zero.
        const float weight = RarityOf(id) + 1.f;
        total += weight;
        if (DataSaveEquipments::IsOwned(id)) owned += weight;
    }
    return owned / total;
}

std::array<float, 5> GetBlueprintRarityProbability() {
    const float progress = GetOwnedGearProgress();
    std::array<float, 5> weights{};
    std::ranges::transform(BlueprintRarityProbabilityLow, BlueprintRarityProbabilityHigh,
                           weights.begin(),
                           [&](float low, float high) { return Lerp(low, high, progress); });
    return weights;
}

std::vector<int> GetRarityCanWish(int family) {
    std::vector<int> rarities;
    for (int rarity = 0; const float weight : AllRarityProbability(family)) {
        if (weight > 0) rarities.push_back(rarity);
        // Counts entries of weight zero too, so that the index stays equal to the rarity.
        ++rarity;
    }
    return rarities;
}

std::vector<EquipmentSort> GetListSorted(int family) {
    std::vector<EquipmentSort> rows;
    for (const int rarity : GetRarityCanWish(family)) {
        for (const int id : GetIdsByRarity(rarity)) rows.push_back(WishRowOf(id));
    }
    StableSort(rows, std::greater(),
               [](const EquipmentSort& row) { return std::pair(KindOfItem(row.id), row.rarity); });
    return rows;
}

}  // namespace DataBalanceShopBoxes
