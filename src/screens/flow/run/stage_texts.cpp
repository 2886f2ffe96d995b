/*
 * Builds the translated heading of a campaign stage, reading the shared campaign setup anew at
 * each call.
 */
#include "screens/flow/run/stage_texts.h"

#include "app/language/language_manager.h"
#include "engine/core/format.h"
#include "play/run/game_setup.h"

using language::LanguageManager::GetText;

std::string GetTextLevel(int level) { return GetText(Format("txt_stagemode_{0}", level)); }

std::string GetStageStringHeader() {
    // StageIndex counts from 0, so 11 is shown as 12.
    return Format("{0} {1} <color=#FFCF33FF>[{2}]</color>", GetText("txt_stage"),
                  GameCampaignSetup::StageIndex + 1, GetTextLevel(GameCampaignSetup::StageMode));
}
