#pragma once

#include <map>

#include "data/gift.h"
#include "screens/shop/shop_route.h"
#include "ui/frame/board_object.h"

class BoardShop;
class Box;
class PopupCollectGifts;
class PopupNotEnoughResources;
class ScrollView;

/// One part of the shop's list. The board finds its sections by itself, hidden ones too.
class ShopSection : public Component {
public:
    /// At every showing of the board.
    virtual void Setup() = 0;
    /// Five times a second while the board is shown, the first time right after `Setup`.
    virtual void Tick() {}

protected:
    BoardShop& Shop() const;
};

/// The shop: one long list of sections, and the till that they share.
class BoardShop : public BoardObject, public ShopRoute {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void SetActive(BoardData board) override;

    /// Takes the rubies; or else takes none, and offers the way to the ruby packs.
    bool Pay(int rubies);
    /// Shows what has been credited already.
    void ShowBought(const Gift& gift);

    Ref<PopupCollectGifts> popupCollectGifts;

private:
    void ScrollTo(ShopTab tab);
    Routine IEFocusScrollRect(ShopTab tab);
    Routine IETimer();
    void OnClickButtonExit();

    Ref<ScrollView> scrollRect;
    std::map<ShopTab, Ref<Box>> allPosHeaders;
    Ref<PopupNotEnoughResources> popupNoRuby;

    std::vector<Ref<ShopSection>> sections;
    RoutineHandle autoScroll;
    RoutineHandle timer;
};
