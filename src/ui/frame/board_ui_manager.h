#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/frame/board_names.h"
#include "ui/frame/board_object.h"

/// Opens and closes the scene's boards by name. A board is built from "UI/Boards/" + its name
/// when it is first needed.
class BoardUIManager : public Component {
public:
    static constexpr std::string_view boardsFolder = "UI/Boards/";

    /// Empty in a scene without boards.
    static Ref<BoardUIManager> Instance();

    /// Puts the board on top; those beneath stay open. Answers it, or empty if there is none.
    static Ref<BoardObject> OpenBoard(std::string name);
    static void CloseBoard(std::string name);
    /// Closes one board, if it is open, and opens another. Without that other, the first stays.
    static Ref<BoardObject> SwitchBoard(std::string from, std::string to);
    static void CloseAll();
    /// Open or not. One that was never opened has not woken yet.
    static Ref<BoardObject> GetBoard(const std::string& name);

    static bool IsOpen(std::string_view name);
    /// Lowest first.
    static std::vector<std::string> GetOpenBoardNamesOrdered();
    /// Empty when none is open.
    static std::string TopBoardName();

    void Describe(Fields& fields) override { fields("parentBoards", parentBoards); }
    void Wake() override;

private:
    Ref<Node> parentBoards;

    std::map<std::string, Ref<BoardObject>> listBoards;
    std::vector<std::string> listBoardOpened;
    int lastOrderLayer = 0;
};
