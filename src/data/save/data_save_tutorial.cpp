/*
 * Decides when the XP lesson is due, from its saved flag and the current campaign stage.
 */
#include "data/save/data_save_tutorial.h"

#include "data/save/data_save_play.h"
#include "play/run/game_setup.h"

namespace {

constexpr Saved<Inverted> isXpLessonToCome{"TUT_XP", true};
constexpr int xpLessonStage = 1;

}  // namespace

bool DataSaveTutorial::IsHasTutXPPlay() {
    // StageIndex counts from 0, so index 1 with a target of 2 is the second stage; replaying it
    // with a later target gives no lesson.
    return isXpLessonToCome() && GameSetup::GameMode == GameMode::Campaign &&
           GameCampaignSetup::StageIndex == xpLessonStage &&
           DataSavePlay::StageTarget() == xpLessonStage + 1;
}

void DataSaveTutorial::SetIsHasTutXPPlay(bool isToCome) { isXpLessonToCome.Set(isToCome); }
