#pragma once

#include "data/save/saved.h"

/// The clock and the reroll counter of a set of offers that changes by itself.
struct Rotation {
    /// The time key of the last timed change.
    std::string_view timeKey;
    double period;
    /// Below 0 until the very first reroll.
    const Saved<int>& rerolls;

    double SecondsLeft() const;
    /// Starts a new period, and says so, if the last one is over, there was none, or the clock was
    /// set back.
    bool RenewIfDue() const;

    /// In rubies: the first is free, and each one after it dearer.
    int RerollPrice() const;
    void CountReroll() const;
};
