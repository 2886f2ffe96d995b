#pragma once

#include "engine/behaviour.h"

class Label;
class Slider;

/// A chip on the HUD that shows the play speed and folds out a slider for it. What is chosen here
/// is not saved.
class UIGameSpeedMini : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;

private:
    void Refresh();
    void OnClickChip();
    void OnSlide();

    Ref<Node> chip;
    Ref<Slider> sliderSpeed;
    Ref<Label> textTimeScale;

    float shownMulti = 0;
};
