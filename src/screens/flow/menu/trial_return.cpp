/*
 * Holds one snapshot of the open boards, the top board and its popup in variables that outlast a
 * scene but not a restart. Capture overwrites it, ReopenBoards spends the whole of it, and
 * ConsumePopup spends only the popup's part.
 */
#include "screens/flow/menu/trial_return.h"

#include <utility>

#include "ui/frame/board_ui_manager.h"

namespace TrialReturn {
namespace {

std::vector<std::string> boardStack;
std::string ownerBoard;
PopupKind popupKind = PopupKind::None;

}  // namespace

void Capture(PopupKind kind, int id) {
    boardStack = BoardUIManager::GetOpenBoardNamesOrdered();
    ownerBoard = BoardUIManager::TopBoardName();
    popupKind = kind;
    popupId = id;
}

bool HasReturn() { return !boardStack.empty(); }

void ReopenBoards() {
    // The list is emptied before the first board opens, so HasReturn is already false by then,
    // while the popup's part stays for the boards to ask about.
    for (const std::string& name : std::exchange(boardStack, {})) BoardUIManager::OpenBoard(name);
    Clear();
}

bool ShouldReopenPopup(std::string_view boardName, PopupKind kind) {
    return popupKind != PopupKind::None && kind == popupKind && boardName == ownerBoard;
}

void ConsumePopup() {
    ownerBoard.clear();
    popupKind = PopupKind::None;
    popupId = -1;
}

void Clear() {
    boardStack.clear();
    ConsumePopup();
}

}  // namespace TrialReturn
