/*
 * Edits the sound volumes and two control choices in a popup. The sliders pass their values
 * straight to the audio manager, while the choices wait in chosenControl and chosenSide until the
 * exit button stores them. Each showing reloads everything from the saved values.
 */
#include "ui/frame/popup_basic_settings.h"

#include "app/audio/audio_manager.h"
#include "app/game_datas.h"
#include "engine/ui/slider.h"

REGISTER_COMPONENT(PopupBasicSettings);

namespace {

void ShowOnly(const std::vector<Ref<Node>>& markers, int chosen) {
    // A value outside the list's range leaves all the markers hidden.
    for (int index = 0; const auto& marker : markers) marker->SetActive(index++ == chosen);
}

}  // namespace

void PopupBasicSettings::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("sliderMusic", sliderMusic)("sliderSound", sliderSound);
    fields("controlSelected", controlSelected)("uiPositionSelected", uiPositionSelected);
    fields("OnClickButtonControl", &PopupBasicSettings::OnClickButtonControl);
    fields("OnClickButtonControlScheme", &PopupBasicSettings::OnClickButtonControlScheme);
}

void PopupBasicSettings::Wake() {
    // Subscribed on waking and not in OnEnable, which runs at every showing and would subscribe
    // again.
    sliderMusic->changed.Add(this, Oru::AudioManager::SetVolumeMusic);
    sliderSound->changed.Add(this, Oru::AudioManager::SetVolumeSound);
}

void PopupBasicSettings::OnEnable() {
    Popup::OnEnable();
    chosenControl = GameDatas::TypeControl();
    chosenSide = GameDatas::UILeftRight();
    InitButtons();
    // Set silently, so that loading the sliders doesn't send the volumes back as a change.
    sliderMusic->SetValueSilently(Oru::AudioManager::VolumeMusic());
    sliderSound->SetValueSilently(Oru::AudioManager::VolumeSound());
}

void PopupBasicSettings::InitButtons() {
    ShowOnly(controlSelected, chosenControl);
    ShowOnly(uiPositionSelected, chosenSide);
}

void PopupBasicSettings::OnClickButtonControl(int control) {
    chosenControl = control;
    InitButtons();
}

void PopupBasicSettings::OnClickButtonControlScheme(int side) {
    chosenSide = side;
    InitButtons();
}

void PopupBasicSettings::OnClickButtonExit() {
    // Stored before the base class starts closing, so onExit already sees the new values. Hiding
    // the node without this call drops the choices.
    GameDatas::TypeControl.Set(chosenControl);
    GameDatas::UILeftRight.Set(chosenSide);
    Popup::OnClickButtonExit();
}
