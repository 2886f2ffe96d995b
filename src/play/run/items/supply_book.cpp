/*
 * Keeps two lists of levels, one for what is on offer and one for what has been taken.
 * OfferSupplies draws the ids for a crate and writes their levels into the first list;
 * TakeOfferedSupply reads the level back from there and passes it to TakeSupply, which raises the
 * second. OpenSupplies has to run first, since offers are looked up among the entries it makes. A
 * supply that reaches its top level goes into `maxedIds` and is kept out of later draws.
 */
#include "play/run/items/supply_book.h"

#include "engine/core/random.h"

using namespace DataBalanceItems;

namespace {

bool Holds(const auto& ids, int id) { return std::ranges::find(ids, id) != ids.end(); }

/// Null when the list has no entry with that id.
auto* EntryOf(auto&& entries, int id) {
    const auto found = std::ranges::find_if(entries, [id](auto& entry) { return entry.id == id; });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace

void SupplyBook::OpenSupplies() {
    *this = {};
    for (const DataItemSupplies& row : GetAllDataItems()) {
        dataItemSuppliesIngames.push_back({.id = row.id});
    }
}

void SupplyBook::SetAsideExtras(std::vector<int>& ignored) const {
    std::vector<int> displayable;
    for (const auto& supply : dataItemSuppliesIngames) {
        const bool isOpen = !Holds(ignored, supply.id) && !Holds(maxedIds, supply.id);
        if (isOpen && Holds(ListSupplyDisplay, supply.id)) displayable.push_back(supply.id);
    }
    // With seven open supplies and a limit of four, the shuffle picks which four stay in the draw,
    // and the other three join `ignored`. At or below the limit nothing is set aside.
    if (std::ssize(displayable) <= MaxItemDisplay) return;
    gameRandom.Shuffle(displayable);
    ignored.insert(ignored.end(), displayable.begin() + MaxItemDisplay, displayable.end());
}

std::vector<int> SupplyBook::OfferSupplies(std::vector<int> ignored) {
    SetAsideExtras(ignored);
    std::vector<int> ids;
    for (DataItemSuppliesIngame offer :
         GetRandomItems(dataItemSuppliesIngames, ignored, maxedIds)) {
        const int taken = TakenLevel(offer.id);
        // A supply taken at level 2 is offered at 3. One with `oneLevel` keeps the level that the
        // draw gave it.
        if (taken > 0 && !offer.oneLevel) offer.level = taken + 1;
        *EntryOf(dataItemSuppliesIngames, offer.id) = offer;
        ids.push_back(offer.id);
    }
    return ids;
}

void SupplyBook::OfferSupply(int id) {
    if (auto* offer = EntryOf(dataItemSuppliesIngames, id))
        offer->level = std::max(offer->level, 1);
}

void SupplyBook::TakeOfferedSupply(int id) {
    const auto* offer = EntryOf(dataItemSuppliesIngames, id);
    if (offer) TakeSupply(id, offer->oneLevel ? 1 : offer->level);
}

void SupplyBook::TakeSupply(int id, int level) {
    auto* taken = EntryOf(dataItemSuppliesIngamesCollected, id);
    // A new entry starts at level 0, so the max below gives it the level passed in.
    if (!taken) taken = &dataItemSuppliesIngamesCollected.emplace_back(id, 0, false);
    taken->level = std::max(taken->level, level);

    const auto* row = EntryOf(GetAllDataItems(), id);
    // Timed supplies never count as maxed, so they can be offered again at any level.
    const bool canMax = row && Holds(ListSupplyDisplay, id) && !IsTimedSupply(id);
    if (canMax && taken->level >= row->maxLevel) maxedIds.push_back(id);
}

int SupplyBook::TakenLevel(int id) const {
    const auto* taken = EntryOf(dataItemSuppliesIngamesCollected, id);
    return taken ? taken->level : 0;
}
