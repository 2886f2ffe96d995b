#pragma once

#include "engine/behaviour.h"
#include "play/run/opening_gates.h"

class TalkBox;

/// Chooses the lesson that this run teaches, if any, and holds the run's start for it. It gives
/// the lessons of the three buttons itself; `FirstRunIntro`, beside it, leads the very first run.
class GameInstructions final : public Component, public InstructionGate {
public:
    /// For developers: cleared, no lesson runs.
    static inline bool isOnTutorial = true;
    /// The run's speed while a lesson points something out.
    static constexpr float supplySlowTimeScale = 0.5f;

    /// Gives squadron 0 the two starter guns and nothing else.
    static void SaveStarterGuns();

    void Describe(Fields& fields) override;
    void Wake() override;
    void OnEnable() override;

    /// Eases the run's own speed, replacing a running change. A paused run stays paused.
    void SetTimeScale(float timeScale) { Restart(setTimeScale, IESetTimeScale(timeScale)); }

    Ref<TalkBox> talk;

private:
    /// What shows while a lesson waits for its button.
    struct Prompt {
        void Describe(Fields& fields) { fields("fxFocus", fxFocus)("hint", hint); }
        void SetActive(bool isActive) const;

        Ref<Node> fxFocus;
        /// The words, on a dark cover behind the HUD.
        Ref<Node> hint;
    };

    void ChooseLesson();
    Routine IESkillLesson();
    Routine IEOverdriveLesson();
    Routine IEPrompt(Prompt prompt, const bool& isUsed);
    Routine IETalentLesson();
    Routine IESetTimeScale(float timeScale);

    Prompt skill;
    Prompt overdrive;
    Ref<Node> fxFocusTalent;
    Ref<Node> textTwoFinger;
    Ref<Node> handFixToPlayer;

    int countTalentBurst = 0;
    RoutineHandle setTimeScale;
};
