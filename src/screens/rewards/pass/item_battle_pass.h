#pragma once

#include <array>

#include "engine/behaviour.h"

class GiftBox;
class Image;
class Label;
struct SpriteFrame;

/// One tier of the battle pass, with its free and its gold lane.
class ItemBattlePass : public Component {
public:
    using Handler = std::function<void(bool isSilver, GiftBox& card)>;

    void Describe(Fields& fields) override;

    void Setup(int tier, const Handler& onClick);
    /// Brings the border and the marks up to date with the save.
    void Refresh();

private:
    Ref<Node> parentSilver;
    Ref<Node> parentGold;
    Ref<Node> getSilver;
    Ref<Node> getSilverAds;
    Ref<Node> getGold;
    Ref<Node> collectedSilver;
    Ref<Node> collectedGold;
    Ref<Node> lockGoldGift;
    Ref<Label> textLevel;
    Ref<Image> lvBorderImage;
    /// Ahead, reached.
    std::array<const SpriteFrame*, 2> allNodeSprites{};
    /// Only on the extended row.
    Ref<Label> textNumberGiftExtended;
    /// A preview shows nothing as ready.
    bool isPreview = false;

    int index = 0;
};
