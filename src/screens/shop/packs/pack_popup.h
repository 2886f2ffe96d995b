#pragma once

#include "screens/shop/packs/timed_packs.h"
#include "ui/frame/popup.h"

class PackDisplay;

/// A timed pack in full, with try and buy buttons. It closes when the sale is over.
class PackPopup : public Popup {
public:
    void Describe(Fields& fields) override;
    virtual void Setup(int idBundle, std::function<void(int)> onBuy, std::function<void()> onExit);

    const TimedPacks& Packs() const { return packs; }

protected:
    explicit PackPopup(const TimedPacks& packs) : packs(packs) {}

    /// Shows the pack's item on the equipment board.
    virtual void OnClickTry();
    virtual bool ClosesWhenBought() const { return true; }

    int idBundle = 0;

private:
    void OnClickBuy();

    const TimedPacks& packs;
    Ref<PackDisplay> display;
    std::function<void(int)> onBuy;
};

/// A combo pack. It also serves as a page of the `ComboBrowser`.
class PopupSaleCombo : public PackPopup {
public:
    PopupSaleCombo() : PackPopup(TimedPacks::Combos()) {}

    void Describe(Fields& fields) override;
    void Setup(int stage, std::function<void(int)> onBuy, std::function<void()> onExit) override;

    /// Makes it a page until the next `Setup`, with an arrow for each action that is given.
    void SetBrowseNav(std::function<void()> prev, std::function<void()> next);
    void HideForBrowse() { node->SetActive(false); }
    /// Fades in again, for a page turn.
    void PlayBrowseAppear();

private:
    void OnClickTry() override;
    bool ClosesWhenBought() const override { return !isBrowsePage; }
    void OnClickPrev();
    void OnClickNext();

    Ref<Node> btnPrev;
    Ref<Node> btnNext;

    std::function<void()> onPrev;
    std::function<void()> onNext;
    bool isBrowsePage = false;
};
