/*
 * Answers the event bus's requests for boards and keeps the open ones in a static stack of ids.
 * Opening goes from OpenBoard, through the cover routine if the board must still be built, to
 * Open, which builds, stacks, places and shows it. Closing takes the id off the stack and opens
 * the board now on top again. Start has to run before requests count, because it fills in the
 * template names and registers the listeners.
 */
#include "ui/frame/board_manager.h"

#include "app/debug.h"
#include "app/events.h"
#include "app/util/my_library_objects.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "ui/frame/board.h"

REGISTER_COMPONENT(BoardManager, Board);

namespace {

constexpr std::string_view boardsFolder = "Boards/";
/// The scene in which the boards of a run are made ahead.
constexpr std::string_view gameScene = "Game";

// The loading cover comes in over four frames and goes in eight.
constexpr float coverShown = 0.8f;
constexpr int coverStepsIn = 4;
constexpr int coverStepsOut = 8;

// Each mode stacks its boards on a depth of its own, two apart, and the later nearer.
constexpr float depthPerBoard = 2;
constexpr float additiveDepth = -10;
constexpr float popUpDepth = -25;

std::string NameOf(BoardID id) { return std::string(EnumName(id)); }

float DepthOf(LoadBoardMode mode, size_t stacked) {
    const float below = mode == LoadBoardMode::Single     ? 0
                        : mode == LoadBoardMode::Additive ? additiveDepth
                                                          : popUpDepth;
    // `stacked` counts the board itself, so the first lies at its mode's base depth; a pop-up
    // opened as the third board gets -25 - 2 * 2 = -29.
    return below - depthPerBoard * static_cast<float>(stacked - 1);
}

}  // namespace

void BoardManager::Describe(Fields& fields) {
    fields("parentBoards", parentBoards)("boardsPrefabs", boardsPrefabs)("loading", loading);
}

// `isReady` is static and may still be true from an earlier scene; it stays false until Start has
// registered the listeners.
void BoardManager::OnEnable() {
    if (loading) loading->SetActive(false);
    isReady = false;
}

void BoardManager::Start() {
    for (const UIBoard& board : boardsPrefabs) {
        if (board.boardName.empty()) continue;
        // Of two entries for one id the first counts, as try_emplace never overwrites.
        listBoardsPrefabs.try_emplace(NameOf(board.id), board.boardName);
    }
    // The stack is static and outlives the scene, whose boards it would otherwise still name.
    listBoardsOpened.clear();
    currentBoard = BoardID::None;
    if (Scenes::Current() == gameScene) LoadGameBoards();
    Events::Listen(EventID::SetBoardActive, this, &BoardManager::SetBoardActive);
    Events::Listen(EventID::OpenBoard, this, &BoardManager::OpenBoard);
    Events::Listen(EventID::CloseBoard, this, &BoardManager::CloseBoard);
    Events::Listen(EventID::OnEscape, this, &BoardManager::Escape);
    isReady = true;
}

void BoardManager::LoadGameBoards() {
    // The tuples hold references, so that a template loaded here stays in its static field and the
    // next run finds it there.
    const std::tuple<Ref<Node>&, std::string_view, BoardID> premade[] = {
        {boardPause, "Board_Pause", BoardID::BoardPause},
        {boardReborn, "Board_Reborn", BoardID::BoardReborn},
        {boardRebornIAP, "Board_RebornIAP", BoardID::BoardRebornIAP},
    };
    for (const auto& [held, name, id] : premade) {
        if (!held) held = Resources::Template(std::string(boardsFolder) + std::string(name));
        if (held) listBoards[NameOf(id)] = held->CloneInactive(parentBoards);
    }
}

// Looks first for the board already made, then for a template in the static fields, then for one
// named in `boardsPrefabs`. A filed reference that has become empty counts as not made, and the
// board is built again.
Ref<Node> BoardManager::GetBoard(BoardID id) {
    const std::string name = NameOf(id);
    if (const auto filed = listBoards.find(name); filed != listBoards.end() && filed->second) {
        return filed->second;
    }
    Ref<Node> original = id == BoardID::BoardHome     ? boardHome
                         : id == BoardID::BoardMaps   ? boardMaps
                         : id == BoardID::BoardPause  ? boardPause
                         : id == BoardID::BoardReborn ? boardReborn
                                                      : Ref<Node>();
    const auto prefab = listBoardsPrefabs.find(name);
    if (!original && prefab != listBoardsPrefabs.end()) {
        original = Resources::Template(std::string(boardsFolder) + prefab->second);
    }
    if (!original) return {};
    return listBoards[name] = original->CloneInactive(parentBoards);
}

void BoardManager::OpenBoard(const BoardEvent& event) {
    if (event.id == currentBoard) return;
    if (event.mode == LoadBoardMode::Single) {
        // With Home and Maps open, a `Single` request for Stage closes Maps and leads to Home,
        // Stage.
        if (!listBoardsOpened.empty()) {
            if (IBoard* top = BoardOf(GetBoard(listBoardsOpened.back()))) top->CloseBoard();
            listBoardsOpened.pop_back();
        }
        // The board may also lie deeper in the stack; that entry goes before Open appends the id,
        // so that it is not listed twice.
        std::erase(listBoardsOpened, event.id);
    }
    // The home board and the result board come up without the cover.
    const auto filed = listBoards.find(NameOf(event.id));
    const bool isMade = filed != listBoards.end() && filed->second;
    const bool isCovered =
        loading && !isMade && event.id != BoardID::BoardHome && event.id != BoardID::BoardEndgame;
    // Each waits for its own cover, so that boards asked for together all open, in order.
    if (isCovered) {
        Run(IECoverThenOpen(event));
        return;
    }
    Open(event);
    if (event.id != BoardID::BoardHome && loading && loading->IsActive()) Uncover();
}

// The cover also goes when there was no board to open, rather than hide the screen for good.
Routine BoardManager::IECoverThenOpen(BoardEvent event) {
    // An older cover still fading out would lower the opacity again and at its end hide this one.
    fading.Stop();
    loading->SetActive(true);
    // The opacity goes 0, 0.2, 0.4, 0.6, 0.8, a frame each, so the cover is up before Open builds
    // the board behind it.
    for (int step = 0; step <= coverStepsIn; ++step) {
        MyLibrary::FadeOpacity(*loading, coverShown * static_cast<float>(step) / coverStepsIn);
        co_await NextFrame();
    }
    Open(event);
    Uncover();
}

void BoardManager::Uncover() { Restart(fading, IEUncover()); }

void BoardManager::Open(BoardEvent event) {
    const Ref<Node> board = GetBoard(event.id);
    if (!board) return Log::Warning("Board {} is null", NameOf(event.id));
    // For `Single`, OpenBoard has done this already. In the other modes a board that is opened
    // again moves to the top, and its depth follows from the size of the stack after the push.
    if (event.mode != LoadBoardMode::Single) std::erase(listBoardsOpened, event.id);
    listBoardsOpened.push_back(event.id);
    currentBoard = event.id;
    board->SetPosition(node->Position(), DepthOf(event.mode, listBoardsOpened.size()));
    if (IBoard* opened = BoardOf(board)) opened->OpenBoard();
}

Routine BoardManager::IEUncover() {
    for (int step = coverStepsOut; step >= 0; --step) {
        MyLibrary::FadeOpacity(*loading, coverShown * static_cast<float>(step) / coverStepsOut);
        co_await NextFrame();
    }
    loading->SetActive(false);
}

void BoardManager::CloseBoard(BoardID id) {
    const auto filed = listBoards.find(NameOf(id));
    // Looked up without GetBoard, which would build a missing board only to close it.
    IBoard* closing = filed == listBoards.end() ? nullptr : BoardOf(filed->second);
    if (closing) {
        closing->CloseBoard();
    } else {
        Log::Warning("Board {} is null", NameOf(id));
    }
    std::erase(listBoardsOpened, id);
    if (listBoardsOpened.empty()) {
        currentBoard = BoardID::None;
        return;
    }
    currentBoard = listBoardsOpened.back();
    // The board on top is opened again even if it was never hidden, so an OpenBoard override has
    // to bear repeated calls.
    if (IBoard* top = BoardOf(GetBoard(currentBoard))) top->OpenBoard();
    Events::Post(EventID::FocusBoard, BoardEvent(currentBoard, LoadBoardMode::Single));
}

// Touches the node alone: the stack and `currentBoard` stay as they are, so a board hidden this
// way still counts as open.
void BoardManager::SetBoardActive(const BoardActiveEvent& event) {
    if (const Ref<Node> board = GetBoard(event.id)) board->SetActive(event.actived);
}

void BoardManager::Escape() {
    Oru::Debug::Log("KeyCode.Escape");
    if (!interactable || currentBoard == BoardID::None) return;
    if (IBoard* board = BoardOf(GetBoard(currentBoard))) return board->Escape();
    Oru::Debug::Log("Board is null!");
}

bool BoardManager::IsOpenBoard(BoardID id) {
    return std::ranges::find(listBoardsOpened, id) != listBoardsOpened.end();
}

BoardID BoardManager::GetPreviousBoard() {
    // With Home, Maps and Stage open this gives Maps.
    return listBoardsOpened.size() < 2 ? BoardID::None : listBoardsOpened.end()[-2];
}

IBoard* BoardManager::BoardOf(const Ref<Node>& board) {
    return board ? board->Get<IBoard>().Get() : nullptr;
}
