#include "screens/flow/run/popup_ingame_settings.h"

#include "app/audio/audio_manager.h"
#include "app/game_datas.h"
#include "engine/text/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "play/run/game_setup.h"
#include "screens/flow/run/mission_victory.h"
#include "screens/flow/run/stage_texts.h"

REGISTER_COMPONENT(PopupIngameSettings);

namespace {

void ShowOnly(const std::vector<Ref<Node>>& markers, int chosen) {
    for (int index = 0; const auto& marker : markers) marker->SetActive(index++ == chosen);
}

}  // namespace

void PopupIngameSettings::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("sliderMusic", sliderMusic)("sliderSound", sliderSound);
    fields("toggleAutoTransform", toggleAutoTransform);
    fields("controlSelected", controlSelected)("uiPositionSelected", uiPositionSelected);
    fields("panelMission", panelMission)("textStage", textStage)("allMissions", allMissions);
    fields("OnClickButtonControl", &PopupIngameSettings::OnClickButtonControl);
    fields("OnClickButtonControlScheme", &PopupIngameSettings::OnClickButtonControlScheme);
}

void PopupIngameSettings::Wake() {
    sliderMusic->changed.Add(this, Oru::AudioManager::SetVolumeMusic);
    sliderSound->changed.Add(this, Oru::AudioManager::SetVolumeSound);
}

void PopupIngameSettings::Setup(std::function<void()> exitAction) {
    onExit = std::move(exitAction);
    Show();
    chosenControl = GameDatas::TypeControl();
    chosenSide = GameDatas::UILeftRight();
    InitButtons();
    toggleAutoTransform->SetOnSilently(GameDatas::IsAutoTransform());
    sliderMusic->SetValueSilently(Oru::AudioManager::VolumeMusic());
    sliderSound->SetValueSilently(Oru::AudioManager::VolumeSound());
    panelMission->SetActive(GameSetup::GameMode == GameMode::Campaign);
    if (panelMission->IsActive()) UpdateMissions();
}

void PopupIngameSettings::InitButtons() {
    ShowOnly(controlSelected, chosenControl);
    ShowOnly(uiPositionSelected, chosenSide);
}

void PopupIngameSettings::UpdateMissions() {
    textStage->SetText(StageLine());
    for (int mission = 0; const auto& row : allMissions) {
        row->Setup(GameCampaignSetup::StageIndex, GameCampaignSetup::StageMode, mission++);
    }
}

void PopupIngameSettings::OnClickButtonControl(int control) {
    chosenControl = control;
    InitButtons();
}

void PopupIngameSettings::OnClickButtonControlScheme(int side) {
    chosenSide = side;
    InitButtons();
}

void PopupIngameSettings::OnClickButtonExit() {
    GameDatas::TypeControl.Set(chosenControl);
    GameDatas::UILeftRight.Set(chosenSide);
    GameDatas::IsAutoTransform.Set(toggleAutoTransform->IsOn());
    Popup::OnClickButtonExit();
}
