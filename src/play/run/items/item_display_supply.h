#pragma once

#include <functional>

#include "engine/behaviour.h"

class Image;
class Label;
struct SpriteFrame;

/// A tile that shows a supply the ship has taken.
class ItemDisplaySupply final : public Component {
public:
    using Callback = std::function<void(ItemDisplaySupply&)>;

    void Describe(Fields& fields) override;
    /// With the supply's icon, on the background of its level.
    void Setup(int supplyId, int supplyLevel, Callback callback);

    int id = 0;
    int level = 0;

private:
    void OnClick();

    Ref<Image> bgImage;
    Ref<Image> iconImage;
    Ref<Label> textLevel;
    Callback onClick;
};
