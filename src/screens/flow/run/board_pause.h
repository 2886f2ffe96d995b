#pragma once

#include <functional>

#include "ui/frame/board_object.h"

class GameSpeed;
class ItemDisplaySupply;
class Label;
class PopupIngameSettings;
class PopupNotice;

/// Holds the run: its speed, the supplies taken so far, the settings and the way home.
class BoardPause : public BoardObject {
public:
    /// While set, resuming leaves the time scale alone.
    static inline bool freezeTime = false;

    void Describe(Fields& fields) override;
    void Wake() override;
    void SetActive(BoardData board) override;

private:
    void Refresh();
    void RefreshSupplies();
    void Quit();
    /// Closes the boards; the action runs as this one closes.
    void LeaveWith(std::function<void()> action);
    void OnClickButtonResume();
    void OnClickButtonBackToHome();
    void OnClickButtonSettings();
    void OnClickSupply(ItemDisplaySupply& tile);

    Ref<PopupIngameSettings> popupSettings;
    Ref<PopupNotice> popupNotice;
    Ref<Label> textStage;
    Ref<Node> btnBack;
    Ref<GameSpeed> gameSpeed;
    Ref<Node> focusGameSpeed;
    Ref<Node> parentSupplies;
    /// Its first child is copied for more tiles.
    Ref<Node> parentDisplayItems;
    Ref<Node> selectObject;
    Ref<Label> textSupplyName;
    Ref<Label> textSupplyInfo;

    std::function<void()> boardAction;
    bool isQuiting = false;
};
