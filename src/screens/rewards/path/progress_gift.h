#pragma once

#include <array>

#include "engine/behaviour.h"

class GiftBox;
class Image;
class Label;
struct SpriteFrame;

/// The marks on a reward card of the progress path.
class ItemProgressPath : public Component {
public:
    void Describe(Fields& fields) override { fields("objLock", objLock)("collected", collected); }
    void SetCollected(bool isCollected);

private:
    Ref<Node> objLock;
    Ref<Node> collected;
};

/// One node of the progress path: its level, its XP, its rewards and perhaps an offer.
class ProgressGift : public Component {
public:
    void Describe(Fields& fields) override;

    /// Without `onBuy` the node carries no offer.
    void Setup(int pathNode, bool isCollected, std::function<void()> onBuy,
               const std::function<void(GiftBox&)>& onClickGift);

private:
    void OnClickBuy() {
        if (onBuy) onBuy();
    }

    Ref<Node> parentGifts;
    Ref<Label> textLevel;
    Ref<Label> textXP;
    Ref<Label> textName;
    Ref<Node> btnBuy;
    Ref<Image> imageLevel;
    Ref<Image> imagePlate;
    // Ahead, reached.
    std::array<const SpriteFrame*, 2> levelSprites{};
    std::array<const SpriteFrame*, 2> plateSprites{};

    std::function<void()> onBuy;
};
