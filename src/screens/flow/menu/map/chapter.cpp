/*
 * Runs one page of the map: fills it from the save and plays the unlock of its chapter. Build
 * creates the stage buttons and subscribes to the barrier's skeleton, whose callbacks raise the
 * flags that IEUnlock waits on. A tap on unlock starts that routine, which grants the gifts and
 * saves the unlock midway, then waits for the animation and the gift popup. While it runs,
 * isUnlocking guards this page and IsUnlockingAny warns the rest of the menu.
 */
#include "screens/flow/menu/map/chapter.h"

#include <utility>

#include "app/audio/audio_manager.h"
#include "data/balance/data_balance_play.h"
#include "data/save/data_save_play.h"
#include "engine/animation/skeleton.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "screens/flow/menu/map/barrier.h"
#include "screens/flow/menu/map/button_stage.h"
#include "screens/flow/menu/map/chapter_looks.h"
#include "screens/flow/menu/map/chapter_progress.h"
#include "screens/flow/menu/map/stage_route.h"
#include "ui/frame/intruction_object.h"
#include "ui/frame/popup_collect_gifts.h"

REGISTER_COMPONENT(Chapter);

namespace {

// Gives up at the deadline, so an animation event that never comes cannot hold up the unlock. It
// counts real time, which the game's time scale does not stretch.
Routine WaitUntilOrTimeout(std::function<bool()> condition, float realSeconds) {
    const float deadline = Time::RealNow() + realSeconds;
    while (!condition() && Time::RealNow() < deadline) co_await NextFrame();
}

}  // namespace

Chapter::State Chapter::StateOf(int chapter) {
    if (chapter <= DataSavePlay::ChapterUnlocked()) return State::Unlocked;
    return DataBalancePlay::IsCanUnlockChapter(chapter) ? State::Unlockable : State::Locked;
}

void Chapter::Describe(Fields& fields) {
    fields("stageRoute", stageRoute)("barrier", barrier)("sky", sky)("world", world);
    fields("textChapter", textChapter)("textName", textName);
    fields("textStars", textStars)("fillStars", fillStars)("fxOpen", fxOpen);
    fields("OnClickUnlock", &Chapter::OnClickUnlock);
}

// A page switched off during an unlock must release IsUnlockingAny, or the home board would go on
// refusing taps.
void Chapter::OnDisable() { EndUnlock(); }

void Chapter::Build(int index, const std::function<void(ButtonStage&)>& onClickStage) {
    chapterIndex = index;
    sky->SetSprite(ChapterLooks::Sky(index));
    world->SetSprite(ChapterLooks::World(index));
    stages = stageRoute->CreateStages();
    // The number stored counts from 0 and the name from 1: with ten stages to a chapter, chapter 1
    // starts with stage 10, named "Stage 11".
    for (int stage = index * DataBalancePlay::stagesPerChapter; const auto& button : stages) {
        button->stage = stage++;
        button->node->name = Format("Stage {0}", stage);
        button->onClick = onClickStage;
    }
    barrier->skeletonGraphic->onEvent.Add(
        this, [this](const std::string& event) { isOpened |= event == "Fx"; });
    barrier->skeletonGraphic->onComplete.Add(
        this, [this](const std::string& clip) { isEnded |= clip == "Open"; });
}

void Chapter::Refresh() {
    const int stars = DataBalancePlay::GetChapterPlayStar(chapterIndex);
    textChapter->SetText(Utf8::ToUpper(ChapterLooks::Title(chapterIndex)));
    textName->SetText(Utf8::ToUpper(ChapterLooks::Name(chapterIndex)));
    textStars->SetText(Format("{0}/{1}", stars, DataBalancePlay::GetChapterMaxStar()));
    fillStars->amount = static_cast<float>(stars) / DataBalancePlay::GetChapterMaxStar();
    for (const auto& button : stages) button->Refresh();
    SetUnlockState(StateOf(chapterIndex));
}

void Chapter::SetUnlockState(State state) {
    // Once the save is updated the state is already Unlocked, so a Refresh during the opening
    // would switch the barrier off in the middle of its animation.
    if (isUnlocking) return;
    fxOpen->SetActive(false);
    if (state == State::Unlocked) return barrier->node->SetActive(false);
    barrier->ShowLocked(chapterIndex, state == State::Unlockable);
}

void Chapter::OnClickUnlock() {
    if (isUnlocking) return;
    isUnlocking = IsUnlockingAny = true;
    // The skeleton's callbacks only ever set these flags, so they are cleared before each run.
    isOpened = isEnded = false;
    IntructionObject::Hide();
    Run(IEUnlock());
}

Routine Chapter::IEUnlock() {
    fxOpen->SetActive(true);
    barrier->BeginOpening();
    co_await RealSeconds(0.5f);

    Oru::AudioManager::PlayOneShot(TypeAudioSource::UISoundEffects, AllClipName::Sfx_Transform11);
    barrier->skeletonGraphic->Play("Open");
    co_await WaitUntilOrTimeout([this] { return isOpened; }, 3);

    // In one frame, so that the gifts never come without the chapter.
    GrantGifts();
    CommitUnlock();
    barrier->LiftClouds();
    co_await WaitUntilOrTimeout([this] { return areGiftsClosed && isEnded; }, 8);

    // This has to come first, because SetUnlockState does nothing while isUnlocking is set.
    EndUnlock();
    SetUnlockState(State::Unlocked);
}

void Chapter::GrantGifts() {
    const auto gifts = DataBalanceChapter::GetChapterGifts(chapterIndex);
    // Without gifts no popup will report back, so they count as closed at once and only the
    // animation is waited for.
    areGiftsClosed = gifts.empty();
    if (gifts.empty()) return;
    popupCollectGifts->Setup(gifts, [self = Ref(this)] { self->areGiftsClosed = true; });
}

void Chapter::CommitUnlock() {
    ChapterProgress::LogChapterStepOnce("unlocked", chapterIndex);
    DataBalancePlay::UnlockNewChapter();
    // Runs after the save has changed, so a listener that refreshes the map reads the new state.
    unlockEvent();
}

void Chapter::EndUnlock() {
    // Only the page that was unlocking clears the shared flag; another page being disabled leaves
    // it alone.
    if (std::exchange(isUnlocking, false)) IsUnlockingAny = false;
}
