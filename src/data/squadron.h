#pragma once

#include <array>

/// A squadron as a ship is built from it. Guns are [left, right], each the number of its template:
/// the item's index within its kind plus 1, or 0 for an empty slot. Every ship has the one pilot,
/// and abilities and skills come from elsewhere, so their slots stay -1.
struct Squadron {
    int idFuselage = 0;
    std::array<int, 2> idMainGuns{};
    std::array<int, 2> idCannons{};
    std::array<int, 2> idDrones{};
    int idPilot = 1;
    std::array<int, 2> idAbilities{-1, -1};
    std::array<int, 2> idSkills{-1, -1};

    friend bool operator==(const Squadron&, const Squadron&) = default;
};
