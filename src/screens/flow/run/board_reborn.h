#pragma once

#include "ui/frame/board_object.h"

class GameSpeed;
class Image;
class ItemSquadronReborn;
class Label;
class Popup;

/// Offers to go on after the ship's death. It answers with `OnReborn` or `OnExitReborn` and hides
/// itself, staying among the open boards.
class BoardReborn : public BoardObject {
public:
    void Describe(Fields& fields) override;
    void SetActive(BoardData board) override;

private:
    void SetupSquadrons();
    void OnClickSelectSquadron(const ItemSquadronReborn& chosen);
    /// The chosen squadron's fuselage in the large view, and the price of reviving with it.
    void Display(int idFuselage);
    int Price() const;
    void ShowPrice();
    void DelayExit() { Restart(delayExit, IEDelayExit()); }
    Routine IEDelayExit();

    void OnClickRebornWithRuby();
    void OnClickRebornFree();
    void OnClickExit();
    void Reborn();

    Ref<Label> textPriceRubyReborn;
    Ref<Label> textCountDown;
    Ref<Node> btnExit;
    Ref<Popup> popupBuyRuby;
    Ref<GameSpeed> gameSpeed;
    Ref<Node> parentMySquadrons;
    std::vector<Ref<ItemSquadronReborn>> allMyItemSquadrons;
    /// The large view of the chosen squadron.
    Ref<Node> parentDisplay;
    Ref<Image> borderDisplay;
    Ref<Image> iconDisplay;

    /// Revives taken here in this run; each raises the price.
    int rebornCount = 0;
    RoutineHandle delayExit;
};
