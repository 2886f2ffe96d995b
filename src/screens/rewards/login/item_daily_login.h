#pragma once

#include <array>

#include "data/gift.h"
#include "engine/behaviour.h"

class Animator;
class Image;
class Label;
struct SpriteFrame;

/// One day's card of the login calendar.
class ItemDailyLogin : public Component {
public:
    void Describe(Fields& fields) override;

    void Setup(int day, const Gift& gift, bool isCanCollect, bool isCollected);

    std::function<void()> onClick;

private:
    /// Today's card beckons.
    void SetCanCollect(bool isCanCollect);
    void OnClick() { onClick(); }

    Ref<Label> textNumber;
    Ref<Label> textDay;
    Ref<Image> bgImage;
    /// Empty on a card that has a picture of its own.
    Ref<Image> iconImage;
    Ref<Image> borderNumber;
    Ref<Animator> animator;
    Ref<Node> objCollected;
    /// An ordinary gift, an item, today's.
    std::array<const SpriteFrame*, 3> bgSprites{};
    // Normal, today's.
    std::array<Color, 2> borderColors;
    std::array<Color, 2> nameColors;
};
