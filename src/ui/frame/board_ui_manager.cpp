/*
 * Keeps a scene's boards in two records: `listBoards` files each built board by name and holds it
 * after closing, while `listBoardOpened` orders the names of the open ones, the top one last. The
 * static methods reach both through Instance. Opening moves a name to the end of that list and
 * hands the board a new, higher layer; closing removes the name and tells the board to hide,
 * without destroying it.
 */
#include "ui/frame/board_ui_manager.h"

#include "app/events.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "services/analytics/game_analyser.h"
#include "ui/frame/back_button.h"
#include "ui/frame/intruction_object.h"

REGISTER_COMPONENT(BoardUIManager, BoardObject);

Ref<BoardUIManager> BoardUIManager::Instance() {
    // The search is repeated once the reference is empty; the Ref itself is never destroyed, even
    // at exit.
    static auto& instance = *new Ref<BoardUIManager>;
    if (!instance) instance = Scenes::Find<BoardUIManager>();
    return instance;
}

void BoardUIManager::Wake() {
    GameAnalyser::SetTopBoardSource(TopBoardName);
    Events::Listen(EventID::OnEscape, this, BackButton::PressTopmost);
}

Ref<BoardObject> BoardUIManager::GetBoard(const std::string& name) {
    const auto self = Instance();
    if (!self) return {};
    // A name without a template leaves an empty entry, so the next request tries to load it again.
    Ref<BoardObject>& board = self->listBoards[name];
    if (board) return board;
    if (const auto original = Resources::Template(std::string(boardsFolder) + name)) {
        // A template without a BoardObject of its own gets the plain one, which only shows and
        // hides.
        board = original->CloneInactive(self->parentBoards)->GetOrAdd<BoardObject>();
    }
    return board;
}

Ref<BoardObject> BoardUIManager::OpenBoard(std::string name) {
    Ref<BoardObject> board = GetBoard(name);
    if (!board) {
        Log::Warning("There is no board named '{}'", name);
        return {};
    }
    const auto self = Instance();
    std::erase(self->listBoardOpened, name);
    self->listBoardOpened.push_back(name);
    board->node->MoveToFront();
    // First, because a board may point at one of its own buttons as it opens.
    IntructionObject::Hide();
    board->SetActive({.orderLayer = ++self->lastOrderLayer, .isActived = true});
    GameAnalyser::LogScreen(GameAnalyser::NormalizeScreen(name));
    return board;
}

void BoardUIManager::CloseBoard(std::string name) {
    if (!IsOpen(name)) return Log::Warning("The board '{}' is not open", name);
    // Off the list first, so that code run by the closing board already finds it closed.
    std::erase(Instance()->listBoardOpened, name);
    GetBoard(name)->SetActive({.isActived = false});
}

Ref<BoardObject> BoardUIManager::SwitchBoard(std::string from, std::string to) {
    if (GetBoard(to) && IsOpen(from)) CloseBoard(std::move(from));
    return OpenBoard(std::move(to));
}

void BoardUIManager::CloseAll() {
    // Walks a copy, because each CloseBoard erases from the list itself.
    for (const std::string& name : GetOpenBoardNamesOrdered()) {
        if (IsOpen(name)) CloseBoard(name);  // a closing board may have closed others
    }
}

bool BoardUIManager::IsOpen(std::string_view name) {
    const auto self = Instance();
    return self && std::ranges::count(self->listBoardOpened, name) > 0;
}

std::vector<std::string> BoardUIManager::GetOpenBoardNamesOrdered() {
    const auto self = Instance();
    return self ? self->listBoardOpened : std::vector<std::string>();
}

std::string BoardUIManager::TopBoardName() {
    const auto self = Instance();
    return self && !self->listBoardOpened.empty() ? self->listBoardOpened.back() : "";
}
