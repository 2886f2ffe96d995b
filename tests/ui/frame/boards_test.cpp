/*
 * Checks how boards stack, and how a notice popup on one of them closes, answers and takes the
 * back key. Two boards with the same layout are defined, and the first is opened with its notice
 * at hand. Whether a button can be tapped is asked through `Hits`, so a board on top counts as
 * covering the one below. Popups take time to come and go, hence the half seconds between steps.
 */
#include "app/events.h"
#include "engine/resources/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/hits.h"
#include "support/scene_test.h"
#include "ui/frame/board_ui_manager.h"
#include "ui/frame/intruction_object.h"
#include "ui/frame/popup_notice.h"

namespace {

class Boards : public SceneTest {
protected:
    Boards() {
        for (const char* name : {"UI/Boards/Board A", "UI/Boards/Board B"}) {
            Resources::Define(name, R"(
extends: UI/Controls/Board
children:
  Body: {children: {Play: {extends: UI/Controls/Button}}}
  Notice: {extends: UI/Popup/Popup Notice Text})");
        }
        Spawn("UI/Frame/Board Canvas");
        board = BoardUIManager::OpenBoard("Board A")->node;
        notice = board->Find("Notice")->Get<PopupNoticeText>();
    }

    Ref<Node> board;
    Ref<PopupNoticeText> notice;
    int exits = 0;
};

TEST_F(Boards, ReopeningPutsABoardOnTop) {
    BoardUIManager::OpenBoard("Board B");
    // Board B has the same layout and now lies over this button.
    EXPECT_FALSE(Hits::PointReaching(*board->Find("Body/Play")));
    BoardUIManager::OpenBoard("Board A");
    EXPECT_TRUE(Hits::PointReaching(*board->Find("Body/Play")));
    // Names run from bottom to top. Reopening moves Board A to the end instead of listing it
    // twice.
    EXPECT_EQ(BoardUIManager::GetOpenBoardNamesOrdered(),
              (std::vector<std::string>{"Board B", "Board A"}));

    BoardUIManager::CloseAll();
    EXPECT_FALSE(board->IsShown());
    // Closing a board already closed, like opening an unknown one, must leave something in the
    // log.
    BoardUIManager::CloseBoard("Board A");
    EXPECT_NE(TakeLog(), "");
    EXPECT_FALSE(BoardUIManager::OpenBoard("Board C"));
    EXPECT_NE(TakeLog(), "");
}

TEST_F(Boards, ANoticeAnswersAndExitsOnceEvenIfTheAnswerClosesItsBoard) {
    int answers = 0;
    // The answer closes the very board that holds the notice, while the notice is still handling
    // the click.
    const auto leave = [&](bool) {
        ++answers;
        BoardUIManager::CloseAll();
    };
    notice->Setup("Sure?", leave, [&] { ++exits; });
    RunSeconds(0.5f);
    EXPECT_EQ(Popup::OpenPopupCount(), 1);
    notice->OnClickConfirm();
    // A second tap during the closing must not answer again.
    notice->OnClickConfirm();
    EXPECT_EQ(Popup::OpenPopupCount(), 0);
    RunSeconds(0.5f);
    // Opening the board again must neither bring the notice back nor run its exit action a second
    // time.
    BoardUIManager::OpenBoard("Board A");
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(notice->node->IsShown());
}

TEST_F(Boards, AnExitActionMayShowThePopupAgain) {
    // With game time stopped, the exit cannot lean on scaled time.
    Time::SetScale(0);
    notice->Setup("First", {}, [&] { notice->Setup("Second", {}, [&] { ++exits; }); });
    notice->OnClickButtonExit();
    RunSeconds(0.5f);
    EXPECT_TRUE(notice->node->IsShown());
    // Switching the node off is not an exit: the popup leaves the open count, but its action does
    // not run.
    notice->node->SetActive(false);
    RunFrames(2);
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(Popup::OpenPopupCount(), 0);
}

TEST_F(Boards, TheBackKeyTakesOneStepAndObeysTheTutorial) {
    int backs = 0;
    board->Find("TopBar/Back")->Get<Button>()->clicked.Add(nullptr, [&] { ++backs; });
    notice->Setup("Hello", {}, [&] { ++exits; });
    RunSeconds(0.5f);
    Events::Post(EventID::OnEscape);
    RunSeconds(0.5f);
    EXPECT_EQ(exits, 1);

    const Ref<Node> play = board->Find("Body/Play");
    IntructionObject::SetObject(play);
    // Moved after it was set, the object must be reachable at its new place a frame later.
    play->SetLocalPosition({200, -500});
    RunFrames();
    EXPECT_TRUE(Hits::PointReaching(*play));
    Events::Post(EventID::OnEscape);
    // Zero here covers both presses: the first went to the notice, the second was held back by the
    // tutorial.
    EXPECT_EQ(backs, 0);

    // Hiding the tutorial's object ends its hold, so the third press reaches the Back button.
    play->SetActive(false);
    RunFrames();
    Events::Post(EventID::OnEscape);
    EXPECT_EQ(backs, 1);
}

}  // namespace
