/*
 * Runs the popups that show a timed pack in full. `Setup` stores the actions, opens the popup and
 * hands the pack to `PackDisplay`, whose callback closes it when the sale ends. A purchase passes
 * `TimedPacks::Buy`, then runs the stored action, and then closes the popup unless it is a page of
 * the combo browser. For such a page, `SetBrowseNav` has to come after `Setup`, which takes the
 * arrows away.
 */
#include "screens/shop/packs/pack_popup.h"

#include "screens/equipment/equipment_route.h"
#include "screens/shop/packs/pack_display.h"
#include "screens/shop/packs/pack_trial.h"
#include "ui/frame/board_ui_manager.h"

void PackPopup::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("display", display);
    fields("OnClickTry", &PackPopup::OnClickTry)("OnClickBuy", &PackPopup::OnClickBuy);
}

void PackPopup::Setup(int id, std::function<void(int)> buyAction,
                      std::function<void()> exitAction) {
    idBundle = id;
    onBuy = std::move(buyAction);
    onExit = std::move(exitAction);
    // Opened before the display is filled, because the display may call back at once and the close
    // has to come after the opening.
    Show();
    display->Show(packs, id, [this] { OnClickButtonExit(); });
}

void PackPopup::OnClickTry() {
    BoardUIManager::CloseAll();
    EquipmentRoute::IdGo = idBundle;
    BoardUIManager::OpenBoard(BoardNames::boardEquipment);
}

void PackPopup::OnClickBuy() {
    if (!packs.Buy(idBundle)) return;
    if (const auto action = onBuy) action(idBundle);  // a copy: it may set this popup up anew
    // Asked after the action has run. `Setup` ends page mode, so an action that sets a page up
    // anew must call `SetBrowseNav` again before it returns, or the page closes.
    if (ClosesWhenBought()) OnClickButtonExit();
}

void PopupSaleCombo::Describe(Fields& fields) {
    PackPopup::Describe(fields);
    fields("btnPrev", btnPrev)("btnNext", btnNext);
    fields("OnClickPrev", &PopupSaleCombo::OnClickPrev)("OnClickNext",
                                                        &PopupSaleCombo::OnClickNext);
}

void PopupSaleCombo::Setup(int stage, std::function<void(int)> buyAction,
                           std::function<void()> exitAction) {
    // Hides both arrows, but also marks the popup as a page, so the flag is cleared after this
    // call and not before.
    SetBrowseNav({}, {});
    isBrowsePage = false;
    PackPopup::Setup(stage, std::move(buyAction), std::move(exitAction));
}

void PopupSaleCombo::SetBrowseNav(std::function<void()> prev, std::function<void()> next) {
    isBrowsePage = true;
    onPrev = std::move(prev);
    onNext = std::move(next);
    btnPrev->SetActive(bool(onPrev));
    btnNext->SetActive(bool(onNext));
}

void PopupSaleCombo::PlayBrowseAppear() {
    if (!IsLive() || IsClosing()) return;
    SetAlpha(0);
    Restart(fading, IEFadeCanvas(1));
}

void PopupSaleCombo::OnClickTry() {
    // The stage goes along twice: as the pack to fly with, and as the id of the popup to come back
    // to.
    StartPackTrial(Packs(), idBundle, TrialReturn::PopupKind::SaleCombo, idBundle);
}

void PopupSaleCombo::OnClickPrev() {
    // A copy, because turning the page may replace `onPrev` while it is still running.
    if (const auto turn = onPrev) turn();
}

void PopupSaleCombo::OnClickNext() {
    if (const auto turn = onNext) turn();
}

class PopupSaleFuselage : public PackPopup {
public:
    PopupSaleFuselage() : PackPopup(TimedPacks::Fuselages()) {}
};

class PopupSaleEquipment : public PackPopup {
public:
    PopupSaleEquipment() : PackPopup(TimedPacks::Equipments()) {}
};

REGISTER_COMPONENT(PopupSaleCombo, PopupSaleFuselage, PopupSaleEquipment);
