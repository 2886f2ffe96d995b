#pragma once

/// The boards that a run opens over itself.
namespace RunBoards {

void OpenPause();
void OpenReborn();
bool IsRebornShown();
void OpenEndgame(bool victory);

}  // namespace RunBoards
