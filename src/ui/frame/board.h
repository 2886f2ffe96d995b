#pragma once

#include "ui/frame/popup.h"

/// What `BoardManager` asks of the boards it drives.
class IBoard {
public:
    virtual void OpenBoard() = 0;
    virtual void CloseBoard() = 0;
    virtual void Escape() = 0;

protected:
    ~IBoard() = default;
};

/// A popup that a `BoardManager` can drive: it opens by showing, closes by hiding, and the back
/// key presses its exit.
class Board : public Popup, public IBoard {
public:
    void OpenBoard() override { Show(); }
    void CloseBoard() override { node->SetActive(false); }
    void Escape() override { OnClickButtonExit(); }
};
