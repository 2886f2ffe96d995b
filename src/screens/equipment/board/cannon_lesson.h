#pragma once

#include "engine/behaviour.h"
#include "screens/equipment/squadron_rules.h"

class Animator;
class Label;
class SquadronSlots;

/// The forced lesson that fits the first two cannons, and the talk that has the player switch
/// sides: once in that lesson and once at a later visit.
class CannonLesson : public Component {
public:
    /// While the forced lesson runs, the board ignores what is not its next step.
    static bool IsBlockClick();
    /// Fits the starting guns and, once they have been earned, the cannons.
    static void SetUpForcedLesson();

    // Each answers whether the tap may go on, and advances the lesson if it was waiting for it.
    static bool PassCardTap(int instanceId);
    static bool PassSelect(int instanceId);
    static bool PassSlotTap(SlotPlace place);
    static bool PassExit();
    static void OnUnlockShown();
    static bool AllowsSideSwitch();

    void Describe(Fields& fields) override;

    /// Opens the talk if it is due, and closes it if not.
    void CheckFxFocusPosition();
    void CountSideSwitch();
    /// For a new showing of the board.
    void ResetCannonIntro();
    bool IsTalking() const { return cannonTalkRunning; }

    /// The talk of the forced lesson was closed, and it did not lead into a run.
    std::function<void()> onForcedTalkEnd;
    std::function<void()> onOpeningTalkEnd;

private:
    static bool IsCanShowCannonTalkOnOpen();
    void SetTalking(bool isTalking);
    void OnClickExitTalk();
    Routine IECannonIntro();
    void SetCardState(bool isRight, float scale, float alpha);

    Ref<SquadronSlots> slots;
    Ref<Node> parentTalk;
    Ref<Node> parentFinger;
    Ref<Label> textTalk;
    Ref<Node> btnExitTalk;
    Ref<Animator> fxFocusOk;
    std::vector<Ref<Node>> allObjectOffWhenInstructionTouch;

    int countChangeType = 0;
    bool cannonTalkRunning = false;
    bool showingCannonTalkOnOpen = false;
    bool cannonIntroPlayed = false;
    RoutineHandle cannonIntroCo;
};
