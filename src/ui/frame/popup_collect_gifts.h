#pragma once

#include "data/gift.h"
#include "ui/frame/popup.h"

class Box;
class GiftBox;
class PopupNewEquipment;
class ScrollView;

/// Grants a list of rewards and deals them out as cards.
class PopupCollectGifts : public Popup {
public:
    void Describe(Fields& fields) override;

    /// Unless `displayOnly`, everything is credited before this returns, the random kinds as what
    /// they turn into. A claim that shows its gifts only after an animation grants them at the act
    /// (`DataGiftBox::Grant`) and shows them here with `displayOnly`. `speed` is the real seconds
    /// from one card to the next.
    void Setup(std::span<const Gift> gifts, std::function<void()> onExit = {}, float speed = 0.08f,
               bool displayOnly = false);
    void Setup(const Gift& gift, std::function<void()> onExit = {}, float speed = 0.08f,
               bool displayOnly = false) {
        Setup(std::span(&gift, 1), std::move(onExit), speed, displayOnly);
    }

private:
    void LayOutCards(std::span<const Gift> gifts);
    Routine IEReveal(float speed);
    Routine IEShowNewEquipment(int instanceId);

    Ref<ScrollView> list;
    Ref<GiftBox> giftBoxTemplate;
    Ref<PopupNewEquipment> revealTemplate;
    /// The list is as tall as its cards, up to this.
    float maxListHeight = 1000;

    std::vector<Ref<GiftBox>> cards;
    Ref<PopupNewEquipment> popupNewEquipment;
    RoutineHandle revealing;
};
