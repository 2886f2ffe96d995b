#pragma once

#include <array>

#include "data/equipment.h"

namespace drive {

struct Loadout {
    int fuselage;
    int statLevel;
    /// Of the fuselage and of the items.
    int rank;
    int itemLevel;
    /// Main gun, cannon and drone.
    std::array<int, 3> left;
    std::array<int, 3> right;
    /// Without this the right side's gun and cannon, which fire only after a switch, stay as new.
    bool upgradesSpares = false;

    std::vector<int> UpgradedItems() const {
        std::vector<int> ids(left.begin(), left.end());
        ids.insert(ids.end(), right.begin() + (upgradesSpares ? 0 : 2), right.end());
        std::erase(ids, noItem);
        return ids;
    }
};

/// What a thrifty player flies in each chapter. The stages are tuned against these.
inline constexpr Loadout referenceLoadouts[] = {
    {0, 3, 0, 5, {1000, 2000, noItem}, {1005, 2001, noItem}},
    {4, 4, 0, 5, {1001, 2000, 3000}, {1005, 2001, 3002}},
    {4, 6, 0, 7, {1001, 2002, 3000}, {1005, 2001, 3002}},
    {4, 7, 0, 8, {1002, 2002, 3000}, {1005, 2001, 3002}},
    {4, 9, 0, 9, {1002, 2002, 3001}, {1005, 2001, 3008}},
    {4, 11, 1, 14, {1002, 2002, 3001}, {1005, 2001, 3008}},
    {4, 13, 1, 18, {1002, 2002, 3004}, {1005, 2001, 3008}},
    {4, 13, 1, 18, {1007, 2002, 3004}, {1005, 2001, 3008}},
    {3, 15, 1, 20, {1003, 2003, 3004}, {1005, 2001, 3005}},
    {3, 18, 2, 24, {1003, 2003, 3004}, {1005, 2001, 3005}},
};
inline constexpr Loadout bestLoadout{2, 80, 4, 50, {1009, 2006, 3006}, {1003, 2005, 3007}, true};

}  // namespace drive
