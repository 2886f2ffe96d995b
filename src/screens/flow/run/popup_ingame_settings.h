#pragma once

#include "ui/frame/popup.h"

class Label;
class MissionVictory;
class Slider;
class Toggle;

/// The settings that matter in a run, and the stage's missions. Volumes change at once, the rest
/// when it closes.
class PopupIngameSettings : public Popup {
public:
    void Describe(Fields& fields) override;
    void Wake() override;

    void Setup(std::function<void()> onExit = {});
    void OnClickButtonExit() override;

private:
    void InitButtons();
    void UpdateMissions();
    void OnClickButtonControl(int control);
    void OnClickButtonControlScheme(int side);

    Ref<Slider> sliderMusic;
    Ref<Slider> sliderSound;
    Ref<Toggle> toggleAutoTransform;
    // The markers of the chosen control and side, by the setting's value.
    std::vector<Ref<Node>> controlSelected;
    std::vector<Ref<Node>> uiPositionSelected;
    Ref<Node> panelMission;
    Ref<Label> textStage;
    std::vector<Ref<MissionVictory>> allMissions;

    int chosenControl = 0;
    int chosenSide = 0;
};
