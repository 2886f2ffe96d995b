#pragma once

#include <optional>
#include <vector>

#include "data/gift.h"

/// What one of the `TimedPacks` holds.
struct PackOffer {
    std::vector<Gift> gifts;
    double duration = 0;  // seconds on sale
    float discount = 0;   // percent
};

/// The rules of one kind of pack that is on sale for a limited time.
class TimedPacks {
public:
    /// By their stage.
    static const TimedPacks& Combos();
    // By their item.
    static const TimedPacks& Fuselages();
    static const TimedPacks& Equipments();

    virtual ~TimedPacks() = default;

    std::vector<int> OnSale() const;
    virtual bool IsOnSale(int id) const = 0;
    /// Nothing when there is no such pack to show.
    virtual std::optional<PackOffer> Find(int id) const = 0;
    /// Negative for a pack that never went on sale.
    virtual double SecondsOnSale(int id) const = 0;
    /// Answers false, and grants nothing, right after another purchase: the next pack takes the
    /// place of a bought one at once, and would get the second half of a double tap.
    bool Buy(int id) const;

private:
    virtual std::vector<int> AllIds() const = 0;
    virtual void Grant(int id) const = 0;
};
