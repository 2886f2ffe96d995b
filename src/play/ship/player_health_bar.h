#pragma once

#include "engine/behaviour.h"

class BaseHealth;
class Image;
class Label;

class PlayerHealthBar : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    void OnHpChanged(BaseHealth& health);

private:
    Ref<Image> hpProgress;
    /// Lags behind, to show what a hit took.
    Ref<Image> hpTrail;
    /// Shown while health is low.
    Ref<Node> weakObj;
    std::vector<Ref<Label>> textHealthPoint;
};
