/*
 * Leads a new player from a won campaign run to the cannon lesson, and from there into the next
 * stage. The endgame asks CanStartFromEndgame, then GoToCannonInstruction pays out the progress
 * path and loads the menu. PlayNextStage moves the tutorial steps on and starts the run. Both
 * checks rest on IsLessonDue, and PlayNextStage clears a flag that it reads, so the lesson stops
 * being due.
 */
#include "screens/flow/menu/tutorial_cannon_fast_track.h"

#include "data/balance/rewards/data_balance_progress_path.h"
#include "data/data_gift_box.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_progress_path.h"
#include "data/save/data_save_tutorial.h"
#include "play/run/game_setup.h"
#include "play/run/game_timer.h"
#include "screens/equipment/equipment_route.h"
#include "screens/flow/instruction_manager.h"
#include "screens/flow/menu/home_manager.h"
#include "services/analytics/game_analyser.h"

namespace TutorialCannonFastTrack {
namespace {

using namespace DataBalanceProgressPath;
using DataSaveProgressPath::XP;
using DataSaveProgressPath::XPSave;

constexpr int stageAfterLesson = 2;
/// The equipment lesson's step at which the cannon talk is on.
constexpr int cannonTalkStep = 8;
constexpr int homeStepAfterLesson = 4;

bool IsLessonDue() {
    return !InstructionManager::IgroneInstruction() &&
           DataSaveTutorial::IsHasTutUnlockCannonsPlay() &&
           DataSavePlay::StageTarget() == stageAfterLesson;
}

}  // namespace

bool CanStartFromEndgame(bool victory) {
    // The run just won must be stage index 1, one below stageAfterLesson, and the XP must have
    // reached the path's first node.
    return victory && GameSetup::GameMode == GameMode::Campaign && IsLessonDue() &&
           GameCampaignSetup::StageIndex == stageAfterLesson - 1 && XP() >= GetNodeXP(0);
}

void GoToCannonInstruction() {
    ClaimPassedProgressNodes();
    // The endgame sets both time scales to 0 behind its panels, so they are restored before the
    // menu takes over.
    GameTimer::RawTimeScale = 1;
    Time::SetScale(1);
    HomeManager::BoardDefault = BoardNames::boardEquipment;
    EquipmentRoute::backBoard = BoardNames::boardHome;
    LeaveForScene(Scene::Menu);
}

void ClaimPassedProgressNodes() {
    const int target = std::min(XP(), GetNodeXP(MaxNodeNumber() - 1));
    // If NodeNearest answers nodes at 10 and then 30 XP for a player with 25, the first pass saves
    // 10 and pays that node; the second saves 25 and returns without a gift. The counter limits
    // the loop to one pass per node of the path.
    for (int claimed = 0; claimed < MaxNodeNumber() && XPSave() < target; ++claimed) {
        const int next = NodeNearest();
        XPSave.Set(std::min(target, GetNodeXP(next)));
        if (target < GetNodeXP(next)) return;
        GameAnalyser::LogProgressNode(next);
        for (const Gift& gift : GetDataNoteGift(next)) DataGiftBox::SaveProgressPathGifts(gift);
    }
}

bool IsAtCannonInstruction() {
    return IsLessonDue() && DataSaveTutorial::IndexForceClickEquipment() == cannonTalkStep;
}

void PlayNextStage() {
    DataSaveTutorial::IsHasTutUnlockCannonsPlay.Set(false);
    // One past the talk's step, so IsAtCannonInstruction no longer holds.
    DataSaveTutorial::IndexForceClickEquipment.Set(cannonTalkStep + 1);
    DataSaveTutorial::IndexForceClickHome.Set(homeStepAfterLesson);
    DataSaveTutorial::IndexForceClickStage.Set(1);
    DataSavePlay::StageLevelPlay.Set(stageAfterLesson, 0);
    GameAnalyser::LogUiClick("play_stage");
    GameAnalyser::LogFunnelStep(16, "stage3_click");
    GameSetup::SetNewGameCampaign(stageAfterLesson, 0, 0);
    LeaveForScene(Scene::Play);
}

}  // namespace TutorialCannonFastTrack
