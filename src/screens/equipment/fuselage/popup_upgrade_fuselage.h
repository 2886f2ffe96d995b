#pragma once

#include "ui/frame/popup.h"

class FuselageWorkshop;
class Label;

/// The equipment board's popup for one fuselage. Beside its workshop it puts the fuselage into the
/// shown squadron, moves that squadron up a slot, and tells how a locked one is come by.
class PopupUpgradeFuselage : public Popup {
public:
    void Describe(Fields& fields) override;
    void Wake() override;

    /// Shows it.
    void Setup(int idSpaceship, std::function<void()> goShop, std::function<void()> exitAction);

    /// With the slot that the shown squadron has moved to.
    std::function<void(int)> onSwapped;

private:
    int CurrentId() const;
    bool IsUse() const;
    bool CanSwapWithPreviousSlot() const;
    void InitSpaceship();

    void OnClickSelect();
    void OnClickRemove();
    void OnClickUpMaxRank();
    void OnClickTry();
    void OnClickGoToSaleBundle();
    void OnClickGoProgressPath();

    Ref<FuselageWorkshop> workshop;
    Ref<Node> btnSelect;
    Ref<Node> btnSwap;
    Ref<Label> textSwap;
    Ref<Node> btnUpMax;
    Ref<Label> textUpMax;
    Ref<Node> fxArrowUpgradeRank;
    Ref<Node> btnTry;
    Ref<Node> btnGoToProgressPath;
    Ref<Label> textTipUnlock;
    Ref<Node> btnBuyIAP;
};
