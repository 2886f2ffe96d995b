#pragma once

#include "engine/behaviour.h"

struct BoardData {
    /// Boards opened later have higher ones, and lie on top.
    int orderLayer = 0;
    bool isActived = false;
};

/// The root of a board. It wakes when it is first opened, and then lasts as long as the scene.
class BoardObject : public Component {
public:
    /// Called on every opening, also of an open board, and on closing. An override calls this
    /// first, then refreshes the board if it is being opened.
    virtual void SetActive(BoardData board) { node->SetActive(board.isActived); }
};
