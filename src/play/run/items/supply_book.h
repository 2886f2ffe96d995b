#pragma once

#include <vector>

#include "data/balance/run/data_balance_items.h"

/// The levels of a run's supplies: what is on offer, and what the ship has taken.
class SupplyBook {
public:
    /// Nothing taken yet, and one entry for each row of the run's supply table.
    void OpenSupplies();
    /// Picks the supplies of the next crate, none of them `ignored`, and notes their levels.
    std::vector<int> OfferSupplies(std::vector<int> ignored);
    /// Puts that supply on offer, whatever the odds.
    void OfferSupply(int id);
    /// A crate's supply, at the level it was offered at.
    void TakeOfferedSupply(int id);
    /// It never lowers a level.
    void TakeSupply(int id, int level);
    /// 0 for a supply not taken.
    int TakenLevel(int id) const;

    /// The level that a crate with each supply gives.
    std::vector<DataItemSuppliesIngame> dataItemSuppliesIngames;
    /// In the order of their first taking.
    std::vector<DataItemSuppliesIngame> dataItemSuppliesIngamesCollected;

private:
    void SetAsideExtras(std::vector<int>& ignored) const;

    std::vector<int> maxedIds;
};
