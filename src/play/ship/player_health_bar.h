#pragma once

#include "engine/behaviour.h"

class BaseHealth;
class Image;
class Label;

class PlayerHealthBar : public Component {
public:
    void Describe(Fields& fields) override;

    void OnHpChanged(BaseHealth& health);

private:
    Ref<Image> hpProgress;
    /// Shown while health is low.
    Ref<Node> weakObj;
    std::vector<Ref<Label>> textHealthPoint;
};
