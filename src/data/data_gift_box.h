#pragma once

#include <string>

#include "data/gift.h"

struct SpriteFrame;

/// What a reward card shows, and the rules for granting a reward.
struct DataGiftBox {
    GiftType type = GiftType::Ruby;
    int number = 0;  // 0 shows no number
    int id = 0;
    bool isCard = false;
    std::string status;  // a remark on the card, such as "X2"
    const SpriteFrame* spriteBox = nullptr;
    const SpriteFrame* spriteIcon = nullptr;

    static DataGiftBox GetDataGift(const Gift& gift);

    /// Credits the gift at once; a currency also posts `GRUpdate`. The two random kinds grant
    /// nothing: `DataBalanceShopBoxes` turns them into real gifts first.
    static void SaveGifts(const Gift& gift);
    /// The same, but an item or fuselage is only revealed for unlocking.
    static void SaveProgressPathGifts(const Gift& gift);
};
