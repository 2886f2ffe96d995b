/*
 * Keeps the home map in step with the save. Init chooses a stage, builds the pages the first time,
 * refreshes the chapters and restarts the routine that scrolls to the fitting page. Page changes
 * lead to OnSelectionChange, which updates the arrows and may guide the player to the barrier.
 * That guidance has two steps kept in the tutorial save: first the slide towards the next chapter,
 * then the barrier's unlock button. ChapterSelect and HomeNotices::IsNextStage are requests from
 * outside, and the routine clears them once it has acted on them.
 */
#include "screens/flow/menu/map/home_map.h"

#include <utility>

#include "app/language/language_manager.h"
#include "data/balance/data_balance_play.h"
#include "data/balance/equipment/data_balance_equipment.h"
#include "data/home_notices.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_tutorial.h"
#include "engine/core/format.h"
#include "engine/render/effects/particle_system.h"
#include "engine/text/label.h"
#include "engine/ui/pager.h"
#include "play/run/game_setup.h"
#include "screens/flow/menu/home/home_hints.h"
#include "screens/flow/menu/home/home_squadrons.h"
#include "screens/flow/menu/map/barrier.h"
#include "screens/flow/menu/map/button_stage.h"
#include "screens/flow/menu/map/chapter.h"
#include "screens/flow/menu/map/chapter_progress.h"
#include "ui/frame/board_ui_manager.h"
#include "ui/frame/intruction_object.h"
#include "ui/frame/popup_collect_gifts.h"
#include "ui/frame/roll_menu.h"

using DataBalancePlay::NumberChapter;
using DataBalancePlay::stagesPerChapter;
using DataSavePlay::StageTarget;
using language::LanguageManager::GetText;
using namespace ChapterProgress;

REGISTER_COMPONENT(HomeMap);

namespace {

void PutOn(const Ref<Node>& marker, const ButtonStage& button) {
    // The marker moves while inactive, so it comes on afresh at its new button even if it was
    // already showing elsewhere.
    marker->SetActive(false);
    marker->SetParent(button.node, Keep::LocalPlace);
    marker->SetActive(true);
}

}  // namespace

void HomeMap::Describe(Fields& fields) {
    fields("hints", hints)("squadrons", squadrons)("scrollSnap", scrollSnap)("chapters", chapters);
    fields("arrowLeft", arrowLeft)("arrowRight", arrowRight)("fxSlide", fxSlide);
    fields("fxChangeChapters", fxChangeChapters)("fxStageTarget", fxStageTarget);
    fields("fxCantOpenStage", fxCantOpenStage)("textPlayTargetStage", textPlayTargetStage);
    fields("popupCollectGifts", popupCollectGifts)("OnClickArrow", &HomeMap::OnClickArrow);
}

void HomeMap::Init() {
    if (DataBalanceEquipment::TryAutoUnlockFreeSquadron(1)) squadrons->Refresh();

    // The first showing of a launch and a newly reached stage go to the furthest stage; otherwise
    // the stage in the run setup stays selected. The clamp keeps the index within the pages that
    // SelectStage looks up.
    const bool isAtTarget = !first || HomeNotices::IsNextStage;
    const int stage = Clamp(isAtTarget ? StageTarget() : GameCampaignSetup::StageIndex, 0,
                            NumberChapter * stagesPerChapter - 1);
    // The stage is negative only until the first SelectStage below, so the pages are built and
    // subscribed once, however often Init runs.
    if (currentStage < 0) BuildPages(stage / stagesPerChapter);
    for (const auto& chapter : chapters) chapter->Refresh();
    SelectStage(stage);

    fxCantOpenStage->SetActive(false);
    fxSlide->SetActive(false);
    scrollSnap->SetEnabled(CanScrollChapters());
    UpdateArrows();
    // An unlocked chapter calls Init again, perhaps while the previous routine still waits.
    // Sharing one handle keeps two of them from scrolling the map in turn.
    Restart(showing, IEShowPage(isAtTarget));
}

void HomeMap::BuildPages(int firstPage) {
    for (int index = 0; const auto& chapter : chapters) {
        chapter->Build(index++, onClickStage);
        chapter->popupCollectGifts = popupCollectGifts;
        chapter->unlockEvent = [this] { Init(); };
    }
    // Jumping before subscribing keeps this first placement from being handled as a page change.
    scrollSnap->JumpTo(firstPage);
    scrollSnap->pageChanged.Add(this, &HomeMap::OnSelectionChange);
}

void HomeMap::SelectStage(int stage) {
    currentStage = stage;
    // With 10 stages to a chapter, stage 23 would be button 3 on page 2.
    PutOn(fxStageTarget, *chapters[stage / stagesPerChapter]->stages[stage % stagesPerChapter]);
    textPlayTargetStage->SetText(Format("{0} {1}", GetText("txt_stage"), stage + 1));
}

void HomeMap::MarkLocked(const ButtonStage& button) { PutOn(fxCantOpenStage, button); }

Routine HomeMap::IEShowPage(bool isAtTarget) {
    co_await EndOfFrame();
    // Chapter 0 is a valid pick, so only a negative value means none.
    if (ChapterSelect >= 0) {
        GameCampaignSetup::StageIndex = StageTarget();
        co_await RealSeconds(0.1f);
        ShowPickedChapter();
    } else {
        if (isAtTarget) {
            // A stage board on top has its own stage there.
            if (!BoardUIManager::IsOpen(BoardNames::boardStage))
                GameCampaignSetup::StageIndex = StageTarget();
            // Clearing the flag here is why Init reads it beforehand and hands the result over as
            // isAtTarget.
            if (std::exchange(HomeNotices::IsNextStage, false)) hints->TryShowNewSquadronHint();
            first = true;
        }
        co_await Seconds(0.2f);
        // When the slide step is done but the chapter is still locked, the map opens on the
        // barrier's page instead of the selected stage's page.
        const bool hasSeenBarrier = IsWaitingUnlockNextChapter() &&
                                    !DataSaveTutorial::IsActiveSlideChapterFx(StageTarget());
        ScrollTo(hasSeenBarrier ? NextChapter() : currentStage / stagesPerChapter);
    }
    hints->TryShowFireGunHomeHint();
    hints->TryShowSquadron2QuickEquipHint();
    GuideToNextChapter();
}

void HomeMap::ShowPickedChapter() {
    // Taking the request out lets the next Init follow the usual path again.
    const int chapter = std::exchange(ChapterSelect, -1);
    fxChangeChapters->Play();
    ScrollTo(chapter);
    // Selects the picked chapter's last stage, but none beyond the furthest. With 10 stages to a
    // chapter and target 23, chapter 1 gives stage 19 and chapter 2 gives 23. For a chapter
    // further on, the selection stays at 23 while the page still scrolls there.
    SelectStage(std::min((chapter + 1) * stagesPerChapter - 1, StageTarget()));
}

void HomeMap::ScrollTo(int page) {
    // No page change is to be expected when the page already shows, so the handler is called
    // directly; otherwise a barrier already in view would get no guidance.
    if (page == scrollSnap->Page()) return OnSelectionChange(page);
    scrollSnap->ScrollTo(page);
}

void HomeMap::OnSelectionChange(int page) {
    UpdateArrows();
    // Looking ahead before the chapter is won must not use the guidance up.
    if (page == NextChapter() && IsWaitingUnlockNextChapter()) GuideToBarrier(*chapters[page]);
}

void HomeMap::UpdateArrows() {
    arrowLeft->SetActive(CanScrollChapters() && scrollSnap->Page() > 0);
    arrowRight->SetActive(CanScrollChapters() && scrollSnap->Page() < NumberChapter - 1);
}

void HomeMap::GuideToNextChapter() {
    if (IsAtChapterEnd() && !DataBalancePlay::IsCanUnlockChapter(NextChapter())) {
        LogChapterStepOnce("blocked", NextChapter());
    }
    if (!IsWaitingUnlockNextChapter() || !DataSaveTutorial::IsActiveSlideChapterFx(StageTarget())) {
        return;
    }
    LogChapterStepOnce("arrow_shown", NextChapter());
    fxSlide->SetActive(true);
    // Only in the first chapter are the menus folded and the right arrow pointed at. Later
    // chapters get the slide effect alone.
    if (StageTarget() >= stagesPerChapter) return;
    for (const auto& menu : node->GetAllInChildren<RollMenu>()) menu->Collapse();
    hints->ShowHint(arrowRight);
}

void HomeMap::GuideToBarrier(const Chapter& chapter) {
    // Arriving at the barrier's page completes the slide step. It is saved as done, so IEShowPage
    // will open on this page from then on.
    if (DataSaveTutorial::IsActiveSlideChapterFx(StageTarget())) {
        LogChapterStepOnce("scrolled", NextChapter());
        DataSaveTutorial::SetOffSlideChapterFx(StageTarget());
        fxSlide->SetActive(false);
        IntructionObject::Hide();
    }
    // This is not an alternative to the step above: both can happen on one visit. The hint needs a
    // visible button to point at.
    if (DataSaveTutorial::IsActiveGiftBoxFx(StageTarget()) &&
        chapter.barrier->btnUnlock->IsShown()) {
        LogChapterStepOnce("gift_shown", NextChapter());
        hints->ShowHint(chapter.barrier->btnUnlock);
    }
}

void HomeMap::OnClickArrow(int pages) { scrollSnap->ScrollTo(scrollSnap->Page() + pages); }
