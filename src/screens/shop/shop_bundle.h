#pragma once

#include <functional>

#include "data/gift.h"
#include "engine/behaviour.h"

class Group;
class Image;
class Label;
struct SpriteFrame;

/// The card of one offer. It shows what it is given and reports taps; prices and stock are its
/// owner's business.
class ShopBundle : public Component {
public:
    struct Look {
        const SpriteFrame* sprite = nullptr;
        std::string number;
        std::string price;
        /// A badge, unless it is empty.
        std::string status;
    };

    void Describe(Fields& fields) override;

    /// Fills it as an offer that can be bought, without a red dot.
    void Setup(int id, const Look& look);
    void SetRedDotFree(bool isShow);
    /// Greys it and writes "bought" for its price. It still reports taps.
    void SetSoldOut();

    /// The owner's index of the offer.
    int idBundle = -1;
    std::function<void(ShopBundle&)> onClick;

private:
    void SetButtonState(bool isActive);
    void UpdatePrice(std::string text);
    void OnClickBuy();

    Ref<Label> textBundleNumber;
    Ref<Label> textBundlePrice;
    Ref<Label> textStatus;
    Ref<Node> status;
    Ref<Image> bundle;
    /// Holds the button and whatever else turns grey with it.
    Ref<Group> face;
    Ref<Node> redDotFree;
};

/// An offer whose picture stands in the frame of its rarity.
class ShopBundleSale : public ShopBundle {
public:
    void Describe(Fields& fields) override;

    /// The frame, an item's rarity letter and, for blueprints, their stack.
    void SetFrame(const Gift& gift);

private:
    Ref<Image> frame;
    Ref<Image> rarity;
    Ref<Image> blueprintStack;
};

/// "1,200" and a ruby.
std::string RubyText(int rubies);
/// "25% off".
std::string DiscountText(float percent);
