#pragma once

#include <span>
#include <string>
#include <vector>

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
    /// Credits them all, the random kinds as what they turn into, and answers what the player got:
    /// what a claim's cards then show.
    static std::vector<Gift> Grant(std::span<const Gift> gifts);
    /// The same, but an item or fuselage is only revealed for unlocking.
    static void SaveProgressPathGifts(const Gift& gift);
};
