#pragma once

#include <functional>

#include "engine/behaviour.h"

class Image;
class Label;

/// The card of one of the `ZonePacks`: its treasure, over the world that the player has reached.
class ZoneSaleBundle : public Component {
public:
    void Describe(Fields& fields) override;
    void Setup(int pack);

    std::function<void()> onBuy;

private:
    void OnClickBuy();

    Ref<Image> sky;
    Ref<Image> world;
    Ref<Image> treasure;
    Ref<Label> textName;
    Ref<Label> textSalePrice;
    Ref<Label> textGold;
    Ref<Label> textRuby;
};
