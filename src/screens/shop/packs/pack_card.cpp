/*
 * Connects the card of a timed pack to the pack's rules and to the actions of the screen that
 * holds it. `Setup` stores the id and both actions, then has `PackDisplay` draw the pack and run
 * its countdown; the button handlers work on the stored id afterwards. The small classes at the
 * end only choose which `TimedPacks` a card reads and which shop tab a trial comes back to.
 */
#include "screens/shop/packs/pack_card.h"

#include "engine/ui/button.h"
#include "screens/rewards/display_reward_information.h"
#include "screens/shop/packs/pack_display.h"
#include "screens/shop/packs/pack_trial.h"
#include "ui/frame/gift_box.h"

void PackCard::Describe(Fields& fields) {
    fields("display", display)("displayReward", displayReward);
    fields("OnClickTry", &PackCard::OnClickTry)("OnClickBuy", &PackCard::OnClickBuy);
    fields("OnClickDetails", &PackCard::OnClickDetails);
}

void PackCard::Setup(int id, std::function<void(int)> detailsAction,
                     std::function<void()> boughtAction) {
    idBundle = id;
    onClick = std::move(detailsAction);
    onBought = std::move(boughtAction);
    node->SetActive(true);
    if (displayReward) HookGiftDetail();
    // Comes last: it may call back at once when the pack can't be shown, and that hide has to
    // follow the `SetActive(true)` above.
    display->Show(packs, id, [this] { node->SetActive(false); });
}

void PackCard::HookGiftDetail() {
    for (const Ref<GiftBox>& gift : display->giftCards) {
        gift->node->GetOrAdd<Button>()->clicked.Set(
            this, [this, gift] { displayReward->OnClickGift(*gift); });
    }
}

void PackCard::OnClickTry() {
    StartPackTrial(packs, idBundle, TrialReturn::PopupKind::SaleZoneView, static_cast<int>(tab));
}

void PackCard::OnClickBuy() {
    // A refused tap stops here, so `onBought` runs only for an accepted purchase.
    if (!packs.Buy(idBundle)) return;
    if (const auto action = onBought) action();  // a copy: it may set this card up anew
}

void PackCard::OnClickDetails() {
    if (onClick) onClick(idBundle);
}

class SaleComboBundle : public PackCard {
public:
    SaleComboBundle() : PackCard(TimedPacks::Combos(), ShopTab::SaleCombo) {}
};

class SaleFuselageBundle : public PackCard {
public:
    SaleFuselageBundle() : PackCard(TimedPacks::Fuselages(), ShopTab::SaleFuselage) {}
};

class SaleEquipmentBundle : public PackCard {
public:
    SaleEquipmentBundle() : PackCard(TimedPacks::Equipments(), ShopTab::SaleEquipment) {}
};

REGISTER_COMPONENT(SaleComboBundle, SaleFuselageBundle, SaleEquipmentBundle);
