#pragma once

/// How the last run ended. The result board derives from this.
struct RunResult {
    static inline bool victory = false;
};

/// The boards that a run opens over itself.
namespace RunBoards {

void OpenPause();
bool IsPauseOpen();
void OpenReborn();
bool IsRebornShown();
void OpenEndgame(bool victory);

}  // namespace RunBoards
