#pragma once

#include "engine/behaviour.h"

/// Points the tutorial's hand at the home board's buttons.
class HomeHints : public Component {
public:
    /// The steps of the lesson of forced clicks, as saved.
    enum Step { Begin, OpenSquadron, PressPlay, Playing, BackFromRun, Done };

    /// A lesson or a new squadron comes first, and most buttons do nothing.
    static bool IsBlockClick();
    static bool IsTutorialHoldingUI();
    static bool IsTutorialShowing();

    void Describe(Fields& fields) override;

    bool IsPlayHintShowing() const { return IsPointingAt(pointBtnPlay); }
    /// Unless another board lies above the home board.
    static void ShowHint(const Ref<Node>& target);
    void ShowPlayHint() { ShowHint(pointBtnPlay); }
    void ShowSquadron2Hint() { ShowHint(pointBtnSquadron2); }
    void TryShowFireGunHomeHint();
    void TryShowSquadron2QuickEquipHint();
    /// After each of the first few stages won with the second squadron still empty.
    void TryShowNewSquadronHint();
    /// Moves the lesson on, and shows whichever hint is due.
    void CheckFxFocusPosition();

private:
    static bool IsPointingAt(const Ref<Node>& target);
    bool IsSquadron2HintShowing() const { return IsPointingAt(pointBtnSquadron2); }
    bool IsFireGunHintShowing() const;
    /// True when the lesson has taken the pointer.
    bool AdvanceLesson();
    void ShowLaterHint();

    Ref<Node> pointBtnSquadron1;
    Ref<Node> pointBtnSquadron2;
    Ref<Node> pointBtnPlay;
    Ref<Node> btnWorld;
    Ref<Node> fxStageTarget;
};
