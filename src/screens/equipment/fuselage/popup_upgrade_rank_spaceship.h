#pragma once

#include <array>

#include "data/balance/equipment/data_balance_spaceship.h"
#include "ui/frame/popup.h"

class Animator;
class ItemEquipment;
class Label;
class PopupBuyMoreBlueprint;
class PopupNotEnoughResources;

/// Sells a fuselage's next star for blueprints, and stays open on the star after that.
class PopupUpgradeRankSpaceship : public Popup {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

    /// Shows it. `onRankChanged` runs after each rank that is saved.
    void Setup(int idSpaceship, std::function<void()> onRankChanged);

private:
    using StatTexts = std::array<Ref<Label>, DataBalanceSpaceship::NumberStats>;

    void Refresh();
    void ShowRank(ItemEquipment& card, const StatTexts& texts, int rank);
    void OnClickUpgrade();
    void OfferBlueprints(int needed);
    void OnRankChanged();

    Ref<ItemEquipment> cardCurrent;
    Ref<ItemEquipment> cardNext;
    StatTexts textsCurrent;
    StatTexts textsNext;
    Ref<Label> textNextStarPerk;
    /// Holds the price and the button.
    Ref<Node> parentOffer;
    Ref<Label> textCost;
    Ref<Label> labelUpgrade;
    Ref<Animator> animator;
    Ref<PopupBuyMoreBlueprint> popupNoBlueprint;
    Ref<PopupNotEnoughResources> popupNoRuby;

    int idCurrent = 0;
    std::function<void()> callback;
};
