#pragma once

#include <vector>

#include "data/gift.h"
#include "data/save/data_save_shop.h"

/// What one purchase of boxes yields. Every gift is credited as it is produced: the bonus gifts at
/// once, the blueprints box by box.
class BoxOpening {
public:
    static constexpr int boxesOfTenfold = 10;

    /// The blueprint rolls in one box.
    static int GetNumberOfGifts(TypeBoxEquipment type);

    /// `openCount` is the number of boxes of a bulk opening; `RaceX10` always has ten.
    explicit BoxOpening(TypeBoxEquipment type, int openCount = 1);

    void RollBox();
    /// Whatever is still owed.
    void RollRest();

    TypeBoxEquipment Type() const { return typeBox; }
    int BoxCount() const { return boxCount; }
    int BoxesLeft() const { return rollsLeft / GetNumberOfGifts(typeBox); }
    /// The bonus gifts, then the rolls so far.
    const std::vector<Gift>& Gifts() const { return listAllGifts; }

private:
    /// Ten boxes at once promise an S blueprint; `isLastChance` forces it if it has not come.
    void Roll(bool isLastChance);

    TypeBoxEquipment typeBox;
    int boxCount;
    int rollsLeft;
    float wishingProbability;
    bool isHasSEquipment = false;
    std::vector<Gift> listAllGifts;
};
