#pragma once

#include <span>
#include <vector>

#include "data/gift.h"
#include "data/save/data_save_shop.h"

/// What one purchase of boxes yields. Every gift is rolled and credited in the frame of the
/// purchase, so that the opening's show only deals out what is already saved.
class BoxOpening {
public:
    static constexpr int boxesOfTenfold = 10;

    /// The blueprint rolls in one box.
    static int GetNumberOfGifts(TypeBoxEquipment type);

    /// `openCount` is the number of boxes of a bulk opening; `RaceX10` always has ten.
    explicit BoxOpening(TypeBoxEquipment type, int openCount = 1);

    TypeBoxEquipment Type() const { return typeBox; }
    int BoxCount() const { return boxCount; }
    /// The bonus gifts, then the rolls of every box.
    const std::vector<Gift>& Gifts() const { return listAllGifts; }
    /// The bonus gifts, then the rolls of the first `boxes` boxes: what their cards show.
    std::span<const Gift> GiftsOfBoxes(int boxes) const;

private:
    /// Ten boxes at once promise an S blueprint, which the last box forces if it has not come.
    void RollBox(bool isLastBox);

    TypeBoxEquipment typeBox;
    int boxCount;
    float wishingProbability;
    bool isHasSEquipment = false;
    size_t bonusCount = 0;
    std::vector<Gift> listAllGifts;
};
