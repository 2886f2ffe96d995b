#pragma once

#include "screens/rewards/path/xp_bar.h"

class Animator;
class Group;
class PopupUnlockEquipment;

/// The home board's overlay that runs newly earned XP along the progress path, and credits each
/// node as the bar reaches it. A run that is cut short goes on at the next visit.
class ProgressPathChecker : public XPBar {
public:
    /// The player's XP, up to the last node.
    static int GetXP();
    static bool HasProgressToRun();

    void Describe(Fields& fields) override;
    void OnEnable() override;

    /// Names to the load what the run will show, the new items' cards and words and each node's
    /// reward, which code picks as the run reaches them.
    void ExpectWhatTheRunShows();
    /// Calls back when the overlay has gone; at once when there is nothing to run.
    void StartRunProgress(std::function<void()> callback);

    /// After each new item has been shown.
    std::function<void()> onClosePopupEquipment;

private:
    Routine IEXPRunProgess(std::function<void()> callback);
    Routine IERunToNode(int pathNode);
    Routine IEClaimGifts(int pathNode);
    Routine IEShowNewItem(int instanceId, bool hideGo);

    Ref<Group> canvasGroup;
    Ref<Animator> animator;
    Ref<PopupUnlockEquipment> popupUnlockEquipment;
    RoutineHandle running;
};
