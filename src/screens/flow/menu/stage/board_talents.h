#pragma once

#include "ui/frame/board_object.h"

class ItemTalent;
class PopupBuyTalent;
struct DataTalent;

/// Lists the talents owned, over the stage board. The player picks the run's talent and buys
/// charges here.
class BoardTalents : public BoardObject {
public:
    void Describe(Fields& fields) override;
    void SetActive(BoardData board) override;

private:
    void InitTalents();
    void AddCard(const DataTalent& talent);
    void SelectDefaultTalent();
    void Select(const Ref<ItemTalent>& card);
    void RefreshCards();
    Routine CheckFreeBox();

    void OnClickItemTalent(const Ref<ItemTalent>& card);
    void OnClickBuy(const Ref<ItemTalent>& card);
    void OnClickInfo(const Ref<ItemTalent>& card);
    void OnClickButtonPlay();
    void OnClickButtonExit();

    Ref<Node> itemTemplate;
    /// By class.
    std::vector<Ref<Node>> allParentTalents;
    Ref<PopupBuyTalent> popupBuyTalent;
    Ref<Node> coverPlay;

    std::vector<Ref<ItemTalent>> cards;
    /// The card in focus, and the one that refills for free.
    Ref<ItemTalent> currentTalent;
    Ref<ItemTalent> talentFree;
    RoutineHandle waitingForFree;
};
