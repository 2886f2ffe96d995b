/*
 * Adds the automatic switch setting and the campaign's mission list to the basic settings popup.
 * Setup loads the toggle from the saved setting, and leaving through OnClickButtonExit writes it
 * back.
 */
#include "screens/flow/run/popup_ingame_settings.h"

#include "app/game_datas.h"
#include "engine/text/label.h"
#include "engine/ui/toggle.h"
#include "play/run/game_setup.h"
#include "screens/flow/run/mission_victory.h"
#include "screens/flow/run/stage_texts.h"

REGISTER_COMPONENT(PopupIngameSettings);

void PopupIngameSettings::Describe(Fields& fields) {
    PopupBasicSettings::Describe(fields);
    fields("toggleAutoTransform", toggleAutoTransform);
    fields("panelMission", panelMission)("textStage", textStage)("allMissions", allMissions);
}

void PopupIngameSettings::Setup(std::function<void()> exitAction) {
    onExit = std::move(exitAction);
    Show();
    // Set silently, so that loading the saved value does not count as a change by the player.
    toggleAutoTransform->SetOnSilently(GameDatas::IsAutoTransform());
    panelMission->SetActive(GameSetup::GameMode == GameMode::Campaign);
    if (panelMission->IsActive()) UpdateMissions();
}

void PopupIngameSettings::UpdateMissions() {
    textStage->SetText(GetStageStringHeader());
    for (int mission = 0; const auto& row : allMissions) {
        // The row's place in the list is its mission number, so the rows must be in mission order.
        row->Setup(GameCampaignSetup::StageIndex, GameCampaignSetup::StageMode, mission++);
    }
}

void PopupIngameSettings::OnClickButtonExit() {
    // Saved before the base class handles the exit.
    GameDatas::IsAutoTransform.Set(toggleAutoTransform->IsOn());
    PopupBasicSettings::OnClickButtonExit();
}
