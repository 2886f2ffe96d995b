/*
 * Draws the gate of a locked chapter and plays its parts of the opening. ShowLocked sets the whole
 * face and puts the animations back to idle; BeginOpening and LiftClouds then trigger the barrier
 * and the clouds separately, so that the caller can wait between them. The skeleton is only idled
 * here, and its opening clip is played by Chapter.
 */
#include "screens/flow/menu/map/barrier.h"

#include "data/balance/data_balance_play.h"
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "screens/flow/menu/map/chapter.h"
#include "screens/flow/menu/map/chapter_looks.h"
#include "screens/flow/menu/map/chapter_progress.h"
#include "ui/frame/gift_box.h"

REGISTER_COMPONENT(Barrier);

void Barrier::Describe(Fields& fields) {
    fields("btnUnlock", btnUnlock)("btnGifts", btnGifts)("skeletonGraphic", skeletonGraphic);
    fields("barrierAnimator", barrierAnimator)("cloudAnimator", cloudAnimator);
    fields("textChapter", textChapter)("textStarUnlock", textStarUnlock);
    fields("parentDisplayGifts", parentDisplayGifts)("parentGifts", parentGifts);
    fields("OnClickShowGifts", &Barrier::OnClickShowGifts);
}

void Barrier::ShowLocked(int chapter, bool canUnlock) {
    node->SetActive(true);
    FillGifts(chapter);
    textChapter->SetText(ChapterLooks::Title(chapter));
    btnUnlock->SetActive(canUnlock);
    // The star count and the unlock button exclude each other. The label's parent is switched, so
    // whatever frames the count goes with it.
    textStarUnlock->node->Parent()->SetActive(!canUnlock);
    textStarUnlock->SetText(Format("{0}/{1} <sprite name=star_icon>",
                                   DataBalancePlay::GetTotalPlayStar(),
                                   DataBalancePlay::GetChapterUnlockStarCount(chapter)));
    barrierAnimator->SetTrigger("Idle");
    cloudAnimator->SetTrigger("Idle");
    skeletonGraphic->Play("Idle", true);
}

void Barrier::BeginOpening() {
    btnUnlock->SetActive(false);
    barrierAnimator->SetTrigger("Unlock");
}

void Barrier::LiftClouds() { cloudAnimator->SetTrigger("Unlock"); }

void Barrier::FillGifts(int chapter) {
    const auto gifts = DataBalanceChapter::GetChapterGifts(chapter);
    btnGifts->SetActive(!gifts.empty());
    for (int index = 0; index < std::ssize(gifts); ++index) {
        // Cards are reused from one call to the next and copied only when they run out. With one
        // card and three gifts, copies are made at index 1 and 2. The first child must exist,
        // since it is the source.
        if (index == parentGifts->ChildCount()) parentGifts->Child(0)->Clone(parentGifts);
        const auto card = parentGifts->Child(index)->Get<GiftBox>();
        card->SetGift(gifts[index]);
        card->fxNewEquipment->SetActive(gifts[index].IsUnlock());
    }
}

// Shows the gifts for two seconds. OnEnable hides the panel too, so one cut off while open does
// not reappear with the barrier.
Routine Barrier::IEShowGifts() {
    parentDisplayGifts->SetActive(true);
    for (const auto& card : parentGifts->GetAllInChildren<GiftBox>()) card->Appear();
    co_await Seconds(2);
    parentDisplayGifts->SetActive(false);
}
