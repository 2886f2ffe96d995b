#pragma once

#include "ui/frame/popup.h"

class Slider;

/// What the menu's settings and a run's have in common. Volumes change at once, the controls when
/// it closes.
class PopupBasicSettings : public Popup {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void OnEnable() override;
    void OnClickButtonExit() override;

private:
    void InitButtons();
    void OnClickButtonControl(int control);
    void OnClickButtonControlScheme(int side);

    Ref<Slider> sliderMusic;
    Ref<Slider> sliderSound;
    // The markers of the chosen control and side, by the setting's value.
    std::vector<Ref<Node>> controlSelected;
    std::vector<Ref<Node>> uiPositionSelected;

    int chosenControl = 0;
    int chosenSide = 0;
};
