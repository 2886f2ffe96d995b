#pragma once

#include "ui/frame/popup_basic_settings.h"

class Label;
class MissionVictory;
class Toggle;

/// The settings that matter in a run, and the stage's missions.
class PopupIngameSettings : public PopupBasicSettings {
public:
    void Describe(Fields& fields) override;

    void Setup(std::function<void()> onExit = {});
    void OnClickButtonExit() override;

private:
    void UpdateMissions();

    Ref<Toggle> toggleAutoTransform;
    Ref<Node> panelMission;
    Ref<Label> textStage;
    std::vector<Ref<MissionVictory>> allMissions;
};
