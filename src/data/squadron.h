#pragma once

#include <array>

/// A squadron as a ship is built from it. Guns are [left, right], each the number of its template:
/// the item's index within its kind plus 1, or 0 for an empty slot.
struct Squadron {
    int idFuselage = 0;
    std::array<int, 2> idMainGuns{};
    std::array<int, 2> idCannons{};
    std::array<int, 2> idDrones{};

    friend bool operator==(const Squadron&, const Squadron&) = default;
};
