#pragma once

#include "engine/behaviour.h"

class ParticleSystem;

/// The ship's power level and its pips.
class PlayerPowerUp : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override { ShowPips(); }

    /// The level rises when the item's spark reaches its pip.
    void OnGetItemLvUp(Vec2 position);

    int powerPoint = 0;
    /// With the new level.
    Signal<int> onPowerUp;

private:
    Routine IELevelUp(Vec2 start);
    void ShowPips();

    /// A child for each level, whose own first child is its fill.
    Ref<Node> parentPowerPoints;
    Ref<ParticleSystem> psPowerUp;
};
