#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/behaviour.h"

class IBoard;

enum class BoardID {
    None,
    BoardHome,
    BoardUpgrades,
    BoardPlayers,
    BoardDrones,
    BoardMaps,
    BoardStage,
    BoardPause,
    BoardEndgame,
    BoardReborn,
    BoardDevices,
    BoardFusion,
    BoardSettings,
    BoardShopEnergy,
    BoardCards,
    BoardDropItems,
    BoardQuest,
    BoardShopBig,
    BoardQuestRewards,
    BoardBattlePass,
    BoardSelectBoss,
    BoardFightBoss,
    BoardBeginPlay,
    BoardVip,
    BoardLogIn,
    BoardChallange,
    BoardSurvival,
    BoardObstacle,
    BoardUserProfile,
    BoardRebornIAP,
    BoardArena,
    BoardPvP,
    BoardChapters,
    BoardCombo,
};

enum class LoadBoardMode { Single, Additive, PopUp };

/// A board's template, under "Boards/".
struct UIBoard {
    void Describe(Fields& fields) { fields("id", id)("boardName", boardName); }

    BoardID id = BoardID::None;
    std::string boardName;
};

struct BoardEvent {
    BoardEvent(BoardID id, LoadBoardMode mode) : id(id), mode(mode) {}

    BoardID id;
    LoadBoardMode mode;
};

struct BoardActiveEvent {
    BoardID id = BoardID::None;
    bool actived = false;
};

/// Opens boards by id as the event bus asks, as a stack: `Single` replaces the top board,
/// `Additive` and `PopUp` lay one over it, each mode on a depth of its own. A board that has to
/// be built first is covered by `loading` while it is.
class BoardManager : public Component {
public:
    static inline Ref<Node> boardHome, boardMaps, menuObject, boardPause, boardReborn,
        boardRebornIAP;
    static inline bool isReady = false;
    /// The open boards, the top one last.
    static inline std::vector<BoardID> listBoardsOpened;
    static inline BoardID currentBoard = BoardID::None;
    static inline bool interactable = true;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Start() override;

    /// The board, built the first time it is asked for; empty when it has no template.
    Ref<Node> GetBoard(BoardID id);
    void OpenBoard(const BoardEvent& event);
    void CloseBoard(BoardID id);
    void SetBoardActive(const BoardActiveEvent& event);
    void Escape();
    static bool IsOpenBoard(BoardID id);
    /// The board beneath the top one, `None` below two.
    static BoardID GetPreviousBoard();

private:
    Routine IECoverThenOpen(BoardEvent event);
    void Open(BoardEvent event);
    void Uncover();
    Routine IEUncover();
    void LoadGameBoards();
    static IBoard* BoardOf(const Ref<Node>& board);

    Ref<Node> parentBoards;
    std::vector<UIBoard> boardsPrefabs;
    /// By the name of the id.
    std::map<std::string, Ref<Node>, std::less<>> listBoards;
    std::map<std::string, std::string, std::less<>> listBoardsPrefabs;
    Ref<Node> loading;
    RoutineHandle fading;
};
