#pragma once

#include "data/home_notices.h"
#include "engine/behaviour.h"

class PopupNotice;
class PopupViewSaleZoneBundles;
class ReturnEffect;

/// The home board's sale buttons, and the notices and offers that pop up once a launch.
class HomeOffers : public Component {
public:
    /// Queues what is due; only the first call of a launch does.
    static void QueueLaunchOffers();

    void Describe(Fields& fields) override;

    void RefreshButtons();
    /// Brings back the sale view from which a trial run was started.
    void ReopenAfterTrial();
    /// Shows the first queued offer that is new to this launch, and ends when that has closed.
    Routine IEShowNext();

private:
    void Show(DataSalePack pack);
    void ShowNotice(PopupNotice& notice, const Ref<Node>& button);
    void ShowFirstPurchase();
    void ShowSale(DataSalePack pack);
    /// What a popup does on closing: ends the wait, and shows where its offer is to be found.
    std::function<void()> ExitTowards(const Ref<Node>& button);
    void OnClickSaleZone() { ShowSale({.typeSale = TypeSale::SaleZone}); }
    void OnClickSaleCombo() { ShowSale({.typeSale = TypeSale::SaleCombo}); }

    static inline bool isFirstCheck = false;

    Ref<ReturnEffect> returnEffect;
    Ref<Node> btnSaleZone;
    Ref<Node> btnSaleCombo;
    Ref<Node> btnArena;
    Ref<Node> btnQuest;
    Ref<Node> pointBtnChallenge;
    Ref<Node> pointShop;
    Ref<PopupNotice> popupUnlockArena;
    Ref<PopupNotice> popupUnlockChallenge;
    Ref<PopupNotice> popupUnlockBattlePass;
    Ref<PopupNotice> popupFirstPurchase;
    Ref<PopupViewSaleZoneBundles> popupViewSale;

    bool isShowing = false;
};
