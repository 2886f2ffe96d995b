/*
 * Lets a drive script open a board by name, check that it is shown, and list the open boards in
 * order.
 */
#include "drive/driver.h"
#include "ui/frame/board_ui_manager.h"

DRIVER_COMMAND(open) {
    if (!BoardUIManager::OpenBoard(command.Text(0))) drive::Fail("there is no such board");
}

DRIVER_CONDITION(board) {
    return [name] {
        return BoardUIManager::IsOpen(name) && BoardUIManager::GetBoard(name)->node->IsShown();
    };
}

DRIVER_STATE(boards) { state["boards"] = BoardUIManager::GetOpenBoardNamesOrdered(); }
