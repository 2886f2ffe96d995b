#pragma once

#include <array>

#include "engine/behaviour.h"

class Box;
class GiftBox;
class Image;
class Label;
struct SpriteFrame;

/// The marks on a reward card of the progress path.
class ItemProgressPath : public Component {
public:
    void Describe(Fields& fields) override { fields("objLock", objLock)("collected", collected); }
    void SetCollected(bool isCollected);
    void HideLock();

private:
    Ref<Node> objLock;
    Ref<Node> collected;
};

/// One node of the progress path: its level, its XP, its rewards and perhaps an offer.
///
/// A card whose template has a fill decoration and a claim button can also be filled and claimed
/// on the card itself. The path's board pays its nodes elsewhere and never does this, so its own
/// template has neither.
class ProgressGift : public Component {
public:
    void Describe(Fields& fields) override;

    /// Without `onBuy` the node carries no offer. The fill is emptied and the claim hidden.
    void Setup(int pathNode, bool isCollected, std::function<void()> onBuy,
               const std::function<void(GiftBox&)>& onClickGift);

    /// Full, or back to its stub.
    void SetNodeState(bool isFilled);
    /// Fills the decoration over `stepCount` frames, then offers the claim and runs `onFilled`.
    void FillNode(std::function<void()> onFilled);
    /// The same, at once, with the claim button's glow.
    void FillNodeNow();
    /// Takes the claim away and marks the rewards as collected.
    void Collect();

    std::function<void(ProgressGift&)> onClaim;

private:
    void OnClickBuy() {
        if (onBuy) onBuy();
    }
    void OnClickClaim() {
        if (onClaim) onClaim(*this);
    }
    /// For a clip, a button or the driver, which have no callback to give.
    void FillNodeFromTemplate() { FillNode({}); }

    Routine IEFillNode(std::function<void()> onFilled);
    void SetFill(float amount, float width);
    void ShowClaim(bool isShown, bool isGlowing);
    void HideLocks();
    void SetXPAlpha(float alpha);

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

    // The claim, on a template that has one.
    Ref<Node> btnClaim;
    Ref<Node> fxClaim;
    Ref<Node> efxBurst;
    Ref<Node> efxClaim;
    // The fill decoration: an image that fills up, then a bar that widens from its stub.
    Ref<Image> fill0;
    Ref<Box> fill1;
    float widthDefault = 61.13f;
    float widthMax = 716;
    /// The image's length, in the bar's units, so that both parts fill at one speed.
    float fillSize = 265;
    int stepCount = 100;

    std::function<void()> onBuy;
    RoutineHandle filling;
};
