#pragma once

#include "engine/behaviour.h"

class GameLoadWaves;
class GameManager;
class GamePlayManager;

/// Decides how a run ends, exactly once: victory, defeat, and the revives that put it off.
/// It sits beside the two managers.
class RunOutcome final : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;

    bool HasEnded() const { return phase == Phase::Ended; }
    /// Each squadron slot is good for one free revive. Takes the next and makes it the one to fly.
    bool IsFreeSquadronReborn();

private:
    enum class Phase { Flying, Dead, Reviving, Ended };

    Routine IECheckEndgame();
    Routine IEVictory();
    Routine IEWaitOutPause();
    Routine IEDeath();
    /// Ends the run if the revive board goes away without an answer.
    Routine IEWatchRebornBoard();
    Routine IERevive();
    Routine IEDefeat(float delay);

    void OnPlayerDie();
    void OnReborn();
    void Lose(float delay);
    /// How a revive is granted without asking; null when none is.
    const char* TakeFreeRevive();
    bool CanBuyRevive() const;
    /// False when the run has ended already, or is being left.
    bool End(const char* result);
    void ShowResult(bool victory);

    Ref<GameLoadWaves> waves;
    Ref<GameManager> game;
    Ref<GamePlayManager> rules;
    Ref<Node> lastBoss;
    Phase phase = Phase::Flying;
    int freeRevivesUsed = 0;
    RoutineHandle checking;
    /// The death, revive or ending in progress.
    RoutineHandle flow;
};
