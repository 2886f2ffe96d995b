#include "play/run/run_boards.h"

#include "app/scenes/scene_prewarm.h"
#include "engine/resources/resources.h"
#include "ui/frame/board_names.h"
#include "ui/frame/board_object.h"
#include "ui/frame/board_ui_manager.h"

void RunBoards::Prewarm() {
    for (const char* name :
         {BoardNames::boardPause, BoardNames::boardReborn, BoardNames::boardEndgame}) {
        ScenePrewarm::Expect(Resources::Template(std::string(BoardUIManager::boardsFolder) + name));
    }
}

void RunBoards::OpenPause() { BoardUIManager::OpenBoard(BoardNames::boardPause); }

bool RunBoards::IsPauseOpen() { return BoardUIManager::IsOpen(BoardNames::boardPause); }

void RunBoards::OpenReborn() { BoardUIManager::OpenBoard(BoardNames::boardReborn); }

bool RunBoards::IsRebornShown() {
    // It hides itself without closing.
    return BoardUIManager::IsOpen(BoardNames::boardReborn) &&
           BoardUIManager::GetBoard(BoardNames::boardReborn)->node->IsShown();
}

void RunBoards::OpenEndgame(bool victory) {
    RunResult::victory = victory;
    BoardUIManager::OpenBoard(BoardNames::boardEndgame);
}
