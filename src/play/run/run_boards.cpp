#include "play/run/run_boards.h"

void RunBoards::OpenPause() {}
void RunBoards::OpenReborn() {}
bool RunBoards::IsRebornShown() { return false; }
void RunBoards::OpenEndgame(bool) {}
