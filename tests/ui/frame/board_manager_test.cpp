/*
 * Drives the board manager through posted events, as the game does, and reads the result from its
 * static state and the node tree. The constructor defines small templates and builds a manager
 * with a cover. A first opening takes several frames because the cover has to rise before the
 * board is made, so the tests step frames between posting and checking. Closing, and reopening a
 * board made before, are checked at once.
 */
#include "ui/frame/board_manager.h"

#include "app/events.h"
#include "engine/render/sprite.h"
#include "engine/resources/resources.h"
#include "support/scene_test.h"
#include "ui/frame/board.h"

namespace {

class BoardManagerTest : public SceneTest {
protected:
    BoardManagerTest() {
        for (const char* name : {"Stage", "Quest", "Shop"}) {
            // The child named after the template is the mark by which `BoardNamed` knows a board,
            // whatever the board's own node is called.
            Resources::Define(std::string("Boards/") + name,
                              "Board:\nchildren: {" + std::string(name) + ": {}}");
        }
        // The list holds two traps: `BoardStage` appears twice, where the first entry must win,
        // and `BoardVip` has an empty name, so there is nothing to make.
        manager = Build(R"(at: [3, 4]
BoardManager:
  parentBoards: Boards
  loading: Cover
  boardsPrefabs:
    - {id: BoardStage, boardName: Stage}
    - {id: BoardQuest, boardName: Quest}
    - {id: BoardStage, boardName: Shop}
    - {id: BoardShopBig, boardName: Shop}
    - {id: BoardVip, boardName: ""}
children: {Boards: {}, Cover: {Sprite: ui/white, children: {Tip: {Sprite: ui/white}}}})");
        // The manager gets one frame to become ready before a test posts to it.
        RunFrames();
        Events::Listen<BoardEvent>(EventID::FocusBoard, manager.Get(),
                                   [this](const BoardEvent& event) { focused = event.id; });
    }

    static void Open(BoardID id, LoadBoardMode mode) {
        Events::Post(EventID::OpenBoard, BoardEvent(id, mode));
    }
    // Returns the board itself, not the marked child. Closed boards are found too, since they stay
    // in the tree inactive; the result is empty if the board was never made.
    Ref<Node> BoardNamed(const char* name) const {
        for (const auto& board : manager->Find("Boards")->Children()) {
            if (board->Find(name)) return board;
        }
        return {};
    }
    // Read from the cover's child, so it also shows that the fade reaches what lies on the cover.
    float CoverAlpha() const { return manager->Find("Cover/Tip")->Get<Sprite>()->color.a; }

    Ref<Node> manager;
    BoardID focused = BoardID::None;
};

TEST_F(BoardManagerTest, ANewBoardOpensUnderTheCoverWhichThenGoes) {
    EXPECT_TRUE(BoardManager::isReady);
    EXPECT_FALSE(manager->Find("Cover")->IsActive());
    Open(BoardID::BoardStage, LoadBoardMode::Single);
    EXPECT_TRUE(manager->Find("Cover")->IsActive());
    EXPECT_EQ(CoverAlpha(), 0);
    // Four frames take the cover from 0 to 0.8, which is 0.2 a frame on average. The board is made
    // on the fifth.
    RunFrames(4);
    EXPECT_FLOAT_EQ(CoverAlpha(), 0.8f);
    EXPECT_EQ(BoardManager::currentBoard, BoardID::None) << "not before the cover is up";
    RunFrames();
    const Ref<Node> stage = BoardNamed("Stage");
    ASSERT_TRUE(stage) << "the first template of an id counts";
    EXPECT_TRUE(stage->IsActive());
    EXPECT_EQ(BoardManager::currentBoard, BoardID::BoardStage);
    EXPECT_EQ(stage->Position(), (Vec2{3, 4}));
    RunFrames(9);
    EXPECT_FALSE(manager->Find("Cover")->IsActive());
    EXPECT_EQ(CoverAlpha(), 0);

    Open(BoardID::BoardStage, LoadBoardMode::Single);  // already on top: nothing
    EXPECT_FALSE(manager->Find("Cover")->IsActive());
}

// All three are posted without a frame between them, so their covers overlap, yet the boards must
// stack in the order of posting.
TEST_F(BoardManagerTest, EachModeStacksOnItsOwnDepth) {
    Open(BoardID::BoardStage, LoadBoardMode::Single);
    Open(BoardID::BoardQuest, LoadBoardMode::PopUp);
    Open(BoardID::BoardShopBig, LoadBoardMode::Additive);
    RunFrames(30);
    EXPECT_EQ(BoardManager::listBoardsOpened,
              (std::vector{BoardID::BoardStage, BoardID::BoardQuest, BoardID::BoardShopBig}))
        << "a later cover waits for none before it";
    EXPECT_EQ(BoardNamed("Stage")->Z(), 0);
    // Depth depends on the mode as well as the place: Quest is second in the stack here and at the
    // end of the test, but lies at -27 as a popup and at -2 as a single board.
    EXPECT_EQ(BoardNamed("Quest")->Z(), -27);
    EXPECT_EQ(BoardNamed("Shop")->Z(), -14);
    EXPECT_EQ(BoardManager::GetPreviousBoard(), BoardID::BoardQuest);

    // Quest lies in the middle, so closing it leaves the top board current.
    Events::Post(EventID::CloseBoard, BoardID::BoardQuest);
    EXPECT_FALSE(BoardNamed("Quest")->IsActive());
    EXPECT_FALSE(BoardManager::IsOpenBoard(BoardID::BoardQuest));
    EXPECT_EQ(BoardManager::currentBoard, BoardID::BoardShopBig);
    EXPECT_EQ(focused, BoardID::BoardShopBig);

    // A single board takes the top board's place, and a board made before needs no cover.
    Open(BoardID::BoardQuest, LoadBoardMode::Single);
    EXPECT_FALSE(manager->Find("Cover")->IsActive());
    EXPECT_FALSE(BoardNamed("Shop")->IsActive());
    // The stack went from Stage, ShopBig to Stage, Quest: only the top entry was replaced.
    EXPECT_EQ(BoardManager::listBoardsOpened,
              (std::vector{BoardID::BoardStage, BoardID::BoardQuest}));
    EXPECT_EQ(BoardNamed("Quest")->Z(), -2);

    Events::Post(EventID::SetBoardActive, BoardActiveEvent{BoardID::BoardStage, false});
    EXPECT_FALSE(BoardNamed("Stage")->IsActive());
}

TEST_F(BoardManagerTest, TheBackKeyLeavesTheTopBoardWhileTapsAreTaken) {
    Open(BoardID::BoardStage, LoadBoardMode::Single);
    RunFrames(30);
    // The flag belongs to the class, not to this manager, so it is set back below. The key pressed
    // meanwhile is dropped, not kept for later.
    BoardManager::interactable = false;
    Events::Post(EventID::OnEscape);
    RunFrames(30);
    EXPECT_TRUE(BoardNamed("Stage")->IsActive());
    BoardManager::interactable = true;
    Events::Post(EventID::OnEscape);
    RunFrames(30);
    EXPECT_FALSE(BoardNamed("Stage")->IsActive());
}

TEST_F(BoardManagerTest, ABoardWithoutATemplateOpensNothingAndLiftsTheCover) {
    Open(BoardID::BoardVip, LoadBoardMode::Single);
    // Long enough for the cover to rise, find nothing to show and go again.
    RunFrames(20);
    EXPECT_EQ(TakeLog(), "Board BoardVip is null\n");
    EXPECT_EQ(BoardManager::currentBoard, BoardID::None);
    EXPECT_FALSE(manager->Find("Cover")->IsActive());
    // Closing a board that was never made reports it in the same words, with no frame needed.
    Events::Post(EventID::CloseBoard, BoardID::BoardQuest);
    EXPECT_EQ(TakeLog(), "Board BoardQuest is null\n");
}

}  // namespace
