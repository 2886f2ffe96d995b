#pragma once

/// How the last run ended. The result board derives from this.
struct RunResult {
    static inline bool victory = false;
};

/// The boards that a run opens over itself.
namespace RunBoards {

/// While the run's scene loads: has the templates of these boards read and their pictures placed
/// ahead with those of the squadrons that the revive board picks, so that a board's first opening
/// in the middle of play costs no more than the next.
void Prewarm();

void OpenPause();
bool IsPauseOpen();
void OpenReborn();
bool IsRebornShown();
void OpenEndgame(bool victory);

}  // namespace RunBoards
