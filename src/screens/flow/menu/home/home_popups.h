#pragma once

#include "engine/behaviour.h"

class BoardHome;
class HomeHints;
class HomeOffers;
class ProgressPathChecker;
class ReturnEffect;

/// What the home board shows unasked each time it opens: the XP earned, the hints, then at most
/// one board with rewards waiting, or else the offers one by one.
class HomePopups : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    void OnHomeOpened();

private:
    Routine IEProgressRun();
    void OnProgressShown(bool wasAnimated);
    void RevealPendingButtons();
    Routine IEAutoPopups();
    /// True when it opened one.
    bool TryAutoOpenBoard();
    static bool ShouldAutoOpenOfflineRewards();
    static bool ShouldAutoOpenBattlePass();
    static bool ShouldAutoOpenQuest();

    // Since the launch
    static inline int HomeVisitCount = 0;
    static inline bool autoOpenedOfflineThisSession = false;
    static inline int lastAutoBattlePassTier = 0;
    static inline int lastAutoQuestCount = 0;
    // The board opened by itself, so its button appears when the player comes back.
    static inline bool pendingRevealQuest = false;
    static inline bool pendingRevealOffline = false;

    Ref<BoardHome> home;
    Ref<HomeHints> hints;
    Ref<HomeOffers> offers;
    Ref<ReturnEffect> returnEffect;
    Ref<ProgressPathChecker> progressPathChecker;
    Ref<Node> btnQuest;
    Ref<Node> btnOfflineRewards;
    Ref<Node> pointBtnProgressPath;
    Ref<Node> pointBtnSquadron;

    RoutineHandle progressRun;
    RoutineHandle autoPopups;
};
