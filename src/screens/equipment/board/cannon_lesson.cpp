/*
 * Walks the player through unlocking and fitting two cannons, then through a talk that asks for
 * side switches. The static Pass methods act as gates: each compares a tap with the step kept in
 * DataSaveTutorial and moves that step on by one when they match. CheckFxFocusPosition decides
 * whether the talk is due, CountSideSwitch reveals its exit button, and OnClickExitTalk chooses
 * what follows. SetTalking is their shared switch for the talk's nodes and counter.
 */
#include "screens/equipment/board/cannon_lesson.h"

#include "app/language/language_manager.h"
#include "app/scenes/screen_loading.h"
#include "data/balance/rewards/data_balance_progress_path.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_tutorial.h"
#include "engine/animation/animator.h"
#include "engine/animation/my_easy.h"
#include "engine/text/label.h"
#include "engine/ui/group.h"
#include "screens/equipment/board/squadron_slots.h"
#include "screens/equipment/cards/item_equipment.h"
#include "screens/equipment/equipment_route.h"
#include "screens/flow/instruction_manager.h"
#include "screens/flow/menu/tutorial_cannon_fast_track.h"
#include "ui/frame/back_button.h"
#include "ui/frame/intruction_object.h"

REGISTER_COMPONENT(CannonLesson);

namespace {

using DataSaveTutorial::IndexForceClickEquipment;

/// What the forced lesson waits for. A and B are the two gifts of the progress path's first node.
enum Step { TapA, UnlockA, SelectA, LeftSlot, TapB, UnlockB, SelectB, RightSlot, Talk, Done };

constexpr int leftGun = DataSaveEquipments::AllFreeMainGunEquipment[0];
constexpr int rightGun = DataSaveEquipments::AllFreeMainGunEquipment[2];
constexpr int leftCannon = 2001;
constexpr int rightCannon = 2000;

constexpr int switchesToLearn = 2;

// The two cannon cards drop into their slots, the right one a little later.
constexpr float longestCoverWait = 5;
constexpr float introPause = 0.25f;
constexpr float dropTime = 0.7f;
constexpr float rightCardDelay = 0.2f;
constexpr float dropScale = 3;
constexpr float dropAlpha = 0.2f;

int ItemA() { return DataBalanceProgressPath::GetDataNoteGift(0).at(0).id; }
int ItemB() { return DataBalanceProgressPath::GetDataNoteGift(0).at(1).id; }

bool AreCannonsEarned() {
    return DataSaveEquipments::IsCanUnlock(ItemA()) && DataSaveEquipments::IsCanUnlock(ItemB());
}

// A mismatch changes nothing. At TapA (0), a tap on the second gift asks for TapB (4) and is
// refused, while the first gift stores 1, UnlockA. The order of the enum is therefore the order of
// the lesson, and its values are what gets saved.
bool Advance(Step awaited) {
    if (IndexForceClickEquipment() != awaited) return false;
    IndexForceClickEquipment.Add(1);
    return true;
}

}  // namespace

// Done still counts as blocked, so reaching the last step does not free the board by itself:
// PassExit also has to clear the flag.
bool CannonLesson::IsBlockClick() {
    return IndexForceClickEquipment() <= Done && DataSaveTutorial::IsHasTutUnlockCannonsPlay() &&
           !InstructionManager::IgroneInstruction();
}

void CannonLesson::SetUpForcedLesson() {
    using namespace DataSaveEquipments;
    if (!IsBlockClick()) return;
    SaveSquadron first = GetSaveSquadron(0);
    auto& [ship, left, right] = first;
    // An empty left gun slot replaces both guns, even a right one that was filled. If only the
    // right slot is empty, the left gun stays.
    const bool wasLeftEmpty = left[mainGunSlot] < 0;
    if (wasLeftEmpty) left[mainGunSlot] = leftGun;
    if (wasLeftEmpty || right[mainGunSlot] < 0) right[mainGunSlot] = rightGun;
    left[cannonSlot] = right[cannonSlot] = noItem;
    Save(0, ship, left, right);

    SetUnlocked(ItemA(), false);
    SetUnlocked(ItemB(), false);
    IndexForceClickEquipment.Set(TapA);
    if (!AreCannonsEarned()) return;

    // With both gifts earned, the steps up to RightSlot are skipped: the cannons are unlocked and
    // fitted here, and the lesson resumes at Talk.
    SetUnlocked(rightCannon, true);
    SetUnlocked(leftCannon, true);
    Save(EquipmentRoute::CurrentSlotSquadron, 0, {leftGun, leftCannon, noItem},
         {rightGun, rightCannon, noItem});
    IndexForceClickEquipment.Set(Talk);
}

bool CannonLesson::PassCardTap(int id) {
    return !IsBlockClick() || (id == ItemA() && Advance(TapA)) || (id == ItemB() && Advance(TapB));
}

bool CannonLesson::PassSelect(int id) {
    return !IsBlockClick() || (id == ItemA() && Advance(SelectA)) ||
           (id == ItemB() && Advance(SelectB));
}

bool CannonLesson::PassSlotTap(SlotPlace place) {
    return !IsBlockClick() ||
           (place.index == cannonSlot && Advance(place.isRight ? RightSlot : LeftSlot));
}

bool CannonLesson::PassExit() {
    if (!IsBlockClick()) return true;
    // Leaving is refused until the talk is reached. Then the step becomes Done, and the cleared
    // flag makes IsBlockClick false, which opens the other gates.
    if (!Advance(Talk)) return false;
    DataSaveTutorial::IsHasTutUnlockCannonsPlay.Set(false);
    DataSaveTutorial::IndexForceClickHome.Add(1);
    IntructionObject::Hide();
    return true;
}

void CannonLesson::OnUnlockShown() {
    if (!Advance(UnlockA) && !InstructionManager::IgroneInstruction()) Advance(UnlockB);
}

bool CannonLesson::AllowsSideSwitch() {
    return !IsBlockClick() || IndexForceClickEquipment() == Talk;
}

void CannonLesson::Describe(Fields& fields) {
    fields("slots", slots)("parentTalk", parentTalk)("parentFinger", parentFinger);
    fields("textTalk", textTalk)("btnExitTalk", btnExitTalk)("fxFocusOk", fxFocusOk);
    fields("allObjectOffWhenInstructionTouch", allObjectOffWhenInstructionTouch);
    fields("OnClickExitTalk", &CannonLesson::OnClickExitTalk);
}

bool CannonLesson::IsCanShowCannonTalkOnOpen() {
    const auto hasCannon = [](bool isRight) {
        return SquadronRules::ItemAt(EquipmentRoute::CurrentSlotSquadron, {cannonSlot, isRight}) >=
               0;
    };
    return DataSaveTutorial::IsHasTutCannonOpenEquipment() &&
           !DataSaveTutorial::IsHasTutUnlockCannonsPlay() &&
           DataSavePlay::StageTarget() <= EquipmentRoute::lastLessonStage && hasCannon(false) &&
           hasCannon(true);
}

void CannonLesson::CheckFxFocusPosition() {
    IntructionObject::Hide();
    showingCannonTalkOnOpen = IsCanShowCannonTalkOnOpen();
    const bool isForced = AreCannonsEarned() && IndexForceClickEquipment() == Talk;
    SetTalking(!InstructionManager::IgroneInstruction() && (showingCannonTalkOnOpen || isForced));
    if (!cannonTalkRunning) return;

    textTalk->SetText(language::LanguageManager::GetText(
        showingCannonTalkOnOpen ? "txt_instruction_talk_9" : "txt_instruction_talk_7"));
    // The opening talk stops the test before the exchange, so it neither plays the intro nor uses
    // it up. A repeated call finds the flag set and leaves the cards alone until ResetCannonIntro
    // clears it.
    if (!showingCannonTalkOnOpen && !std::exchange(cannonIntroPlayed, true)) {
        Restart(cannonIntroCo, IECannonIntro());
    }
}

void CannonLesson::SetTalking(bool isTalking) {
    cannonTalkRunning = isTalking;
    countChangeType = 0;
    // Only the forced lesson takes the way out: a talk that lets taps through leaves Back, and
    // with it the back key, to the player.
    const bool keepsWayOut = !IsBlockClick();
    for (const auto& hidden : allObjectOffWhenInstructionTouch) {
        hidden->SetActive(!isTalking || (keepsWayOut && hidden->Get<BackButton>()));
    }
    parentTalk->SetActive(isTalking);
    parentFinger->SetActive(isTalking);
    btnExitTalk->SetActive(false);
}

void CannonLesson::CountSideSwitch() {
    // The first switch returns here, the second swaps the finger for the exit button, and from the
    // third on the effect is triggered too. Outside a talk the test ends before the increment, so
    // nothing is counted.
    if (!cannonTalkRunning || ++countChangeType < switchesToLearn) return;
    btnExitTalk->SetActive(true);
    parentFinger->SetActive(false);
    if (countChangeType > switchesToLearn) fxFocusOk->SetTrigger("Confirm");
}

void CannonLesson::OnClickExitTalk() {
    // This leaves showingCannonTalkOnOpen as it was, so the branches below can still tell which
    // talk has just closed.
    SetTalking(false);
    if (TutorialCannonFastTrack::IsAtCannonInstruction()) {
        IntructionObject::Hide();
        TutorialCannonFastTrack::PlayNextStage();
    } else if (showingCannonTalkOnOpen) {
        DataSaveTutorial::IsHasTutCannonOpenEquipment.Set(false);
        onOpeningTalkEnd();
    } else {
        onForcedTalkEnd();
    }
}

void CannonLesson::ResetCannonIntro() {
    SetTalking(false);
    // The routine is stopped before the cards are reset; left running, it would overwrite their
    // scale and alpha on its next frame.
    cannonIntroCo.Stop();
    cannonIntroPlayed = false;
    for (const bool isRight : {false, true}) SetCardState(isRight, 1, 1);
}

void CannonLesson::SetCardState(bool isRight, float scale, float alpha) {
    const Ref<Node> card = slots->At({cannonSlot, isRight}).card->node;
    card->SetLocalScale(scale);
    card->GetOrAdd<Group>()->alpha = alpha;
}

Routine CannonLesson::IECannonIntro() {
    const auto drop = [this](bool isRight, float time) {
        // The right card starts with a negative time, which the clamp holds at share 0 (scale 3,
        // alpha 0.2) until its delay has passed. At 0.35 s the left card has share 0.5 and alpha
        // 0.6. Alpha follows the plain share because easeOutBack overshoots its end value.
        const float share = Clamp(time / dropTime, 0.f, 1.f);
        const float eased = MyEasy::EasyLerp(share, EaseType::easeOutBack);
        SetCardState(isRight, dropScale + (1 - dropScale) * eased, Lerp(dropAlpha, 1.f, share));
    };
    // The cards stay invisible while the loading screen covers the board. The wait is capped at 5
    // seconds, so a cover that never lifts cannot keep them hidden.
    for (const bool isRight : {false, true}) SetCardState(isRight, 1, 0);
    const float giveUpAt = Time::RealNow() + longestCoverWait;
    while (ScreenLoading::IsCovering() && Time::RealNow() < giveUpAt) co_await NextFrame();
    co_await RealSeconds(introPause);

    for (float time = 0; time < dropTime + rightCardDelay; time += Time::realDelta) {
        drop(false, time);
        drop(true, time - rightCardDelay);
        co_await NextFrame();
    }
    // The last pass of the loop may fall just short of 0.9 s, so the end state is set exactly.
    for (const bool isRight : {false, true}) SetCardState(isRight, 1, 1);
}
