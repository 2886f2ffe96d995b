#pragma once

#include "engine/behaviour.h"

class Image;
class Label;
struct SpriteFrame;

enum class TypeItem { SuperPowerUp, Heal, LootBox, SuperPowerUpDrone, X2Drone };
enum class TypeItemTimer { None, Timer };

/// One cell of the column of running items.
class ItemTimer : public Component {
public:
    void Describe(Fields& fields) override;

    void SetType(TypeItem type, TypeItemTimer timerType);
    const SpriteFrame* Icon() const;

    /// In durations, or in items. The whole ones show as a counter and the rest as the fill.
    void SetAmount(float value);

private:
    Ref<Image> fill;
    Ref<Image> icon;
    std::vector<const SpriteFrame*> allItemSprites;
    std::vector<Color> allColors;
    Ref<Node> parentNumber;
    Ref<Label> textNumber;
};
