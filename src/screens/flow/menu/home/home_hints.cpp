/*
 * Decides which home button the tutorial's hand points at, and moves the saved lesson of forced
 * clicks along. CheckFxFocusPosition does both: it leaves a squadron or chapter hint that is
 * already up, clears the pointer, gives AdvanceLesson the first turn and falls back on
 * ShowLaterHint. The TryShow methods test their own conditions and point at a squadron pad. What
 * is pointed at lives in IntructionObject and the step in IndexForceClickHome, so this component
 * keeps no state of its own beyond its node references.
 */
#include "screens/flow/menu/home/home_hints.h"

#include "data/balance/equipment/data_balance_equipment.h"
#include "data/home_notices.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_progress_path.h"
#include "data/save/data_save_shop.h"
#include "data/save/data_save_tutorial.h"
#include "screens/equipment/equipment_route.h"
#include "screens/flow/instruction_manager.h"
#include "screens/flow/menu/home/home_squadrons.h"
#include "screens/flow/menu/map/chapter_progress.h"
#include "ui/frame/board_ui_manager.h"
#include "ui/frame/intruction_object.h"

using namespace DataSaveTutorial;
using DataSavePlay::StageTarget;

REGISTER_COMPONENT(HomeHints);

namespace {

constexpr int stageOfPlayHint = 3;
constexpr int lastStageOfFireGunHint = 6;
constexpr int stagesOfNewSquadronHint = 5;
constexpr int starterPackNode = 5;
constexpr int starterPackHintsPerDay = 3;

bool IsHomeOnTop() { return BoardUIManager::TopBoardName() == BoardNames::boardHome; }

}  // namespace

bool HomeHints::IsBlockClick() {
    // Steps 0 to 2 (Begin, OpenSquadron, PressPlay) block unless instructions are ignored;
    // isDelayCheckSalePack blocks by itself, whatever the step.
    return (!InstructionManager::IgroneInstruction() && IndexForceClickHome() < Playing) ||
           HomeNotices::isDelayCheckSalePack;
}

bool HomeHints::IsTutorialHoldingUI() {
    return IntructionObject::IsBlockingUI() || ChapterProgress::IsUnlockChapterTutorialActive();
}

bool HomeHints::IsTutorialShowing() {
    return IntructionObject::IsShowing() || ChapterProgress::IsUnlockChapterTutorialActive();
}

void HomeHints::Describe(Fields& fields) {
    fields("pointBtnSquadron1", pointBtnSquadron1)("pointBtnSquadron2", pointBtnSquadron2);
    fields("pointBtnPlay", pointBtnPlay)("btnWorld", btnWorld)("fxStageTarget", fxStageTarget);
}

bool HomeHints::IsPointingAt(const Ref<Node>& target) {
    return IntructionObject::IsShowing() && IntructionObject::CurrentTarget() == target;
}

bool HomeHints::IsFireGunHintShowing() const {
    // The lesson points at the same pad, so the target alone cannot tell the two hints apart; the
    // pending tutorial does.
    return IsPointingAt(pointBtnSquadron1) && EquipmentRoute::IsFireGunTutorialPending();
}

void HomeHints::ShowHint(const Ref<Node>& target) {
    if (IsHomeOnTop()) IntructionObject::SetObject(target);
}

void HomeHints::TryShowFireGunHomeHint() {
    if (EquipmentRoute::IsFireGunTutorialPending() && StageTarget() <= lastStageOfFireGunHint &&
        !IsTutorialShowing()) {
        ShowHint(pointBtnSquadron1);
    }
}

void HomeHints::TryShowSquadron2QuickEquipHint() {
    if (HomeNotices::isDelayCheckSalePack && HomeSquadrons::IsQuickEquipPending() &&
        !IsTutorialShowing()) {
        ShowSquadron2Hint();
    }
}

void HomeHints::TryShowNewSquadronHint() {
    // With a required stage of 10, stage targets 10 to 15 pass, as the difference runs from 0 to
    // 5.
    const int since = StageTarget() - DataBalanceEquipment::AllRequiredStageToUnlockSquadron[1];
    if (since >= 0 && since <= stagesOfNewSquadronHint && HomeSquadrons::IsQuickEquipPending()) {
        ShowSquadron2Hint();
    }
}

void HomeHints::CheckFxFocusPosition() {
    // Must come before Hide, which would otherwise take down a hint that one of the TryShow
    // methods has just put up.
    if (ChapterProgress::IsUnlockChapterTutorialActive() || IsSquadron2HintShowing() ||
        IsFireGunHintShowing()) {
        return;
    }
    if (IsHomeOnTop()) IntructionObject::Hide();
    if (!InstructionManager::IgroneInstruction() && !AdvanceLesson()) ShowLaterHint();
}

bool HomeHints::AdvanceLesson() {
    const bool needsCannons = IsHasTutUnlockCannonsPlay();
    // The steps fall through, so one call can pass several. While needsCannons holds, Begin
    // becomes OpenSquadron and the hand stays on the first pad; once it no longer holds, the next
    // call goes from OpenSquadron through PressPlay to Playing and points at Play.
    if (IndexForceClickHome() == Begin && needsCannons) IndexForceClickHome.Set(OpenSquadron);
    if (IndexForceClickHome() == OpenSquadron) {
        if (needsCannons) {
            ShowHint(pointBtnSquadron1);
            return true;
        }
        IndexForceClickHome.Set(PressPlay);
    }
    if (IndexForceClickHome() == PressPlay) {
        IndexForceClickHome.Set(Playing);
        ShowPlayHint();
        return true;
    }
    // Returns false after this step, so a later hint can show in the same call.
    if (IndexForceClickHome() == BackFromRun) IndexForceClickHome.Set(Done);
    return false;
}

void HomeHints::ShowLaterHint() {
    // The first matching branch wins: at stage target 3, the Play hint keeps the world button's
    // hint waiting until IsHasTutPlayStage4 is true.
    if (StageTarget() == stageOfPlayHint && !IsHasTutPlayStage4()) {
        if (IsHomeOnTop()) IntructionObject::SetObjectNoBlock(pointBtnPlay);
    } else if (!IsHasTutWorldButton() && btnWorld->IsShown()) {
        ShowHint(btnWorld);
    } else if (IsHasIntructionTalentUI()) {
        ShowHint(fxStageTarget);
    } else if (!DataSaveShop::IsBuyStarterPack() && CountShowDay() < starterPackHintsPerDay &&
               DataSaveProgressPath::IsCollected(starterPackNode) && !IsBlockClick()) {
        CountShowDay.Add(1);
    }
}
