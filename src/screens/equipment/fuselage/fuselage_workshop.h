#pragma once

#include <functional>

#include "data/equipment.h"
#include "engine/behaviour.h"

class FuselageDisplay;
class FuselageStats;
class Label;
class PopupNewEquipment;
class PopupNotEnoughResources;
class PopupUpgradeRankSpaceship;

/// What the fuselage popup and the fuselage board share: it shows one fuselage, and sells its
/// unlock, its stat levels and its ranks. Falling short opens a popup and changes nothing.
class FuselageWorkshop : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;

    void Show(int idSpaceship);
    /// Shows the same fuselage again, and tells the owner.
    void OnFuselageChanged();
    void HidePopups();
    int CurrentId() const { return idCurrent; }
    /// The second squadron is new, and the pointer shows how to give it a fuselage.
    static bool IsGuidingSelect();

    /// It has been unlocked or has gained a rank.
    std::function<void()> onChanged;
    /// A popup for missing gold or rubies has led to the shop.
    std::function<void()> goShop;

private:
    void OnClickUnlock();
    void OnClickStatUpgrade(int stat);
    void OnClickRankUp();

    Ref<FuselageDisplay> display;
    Ref<FuselageStats> stats;
    Ref<Node> btnUnlock;
    Ref<Label> textUnlock;
    Ref<Node> btnRankUp;
    Ref<Label> textRankUp;
    /// Draws the eye to the rank-up when a stat can go no higher without it.
    Call fxFocus;
    Ref<PopupUpgradeRankSpaceship> popupUpgradeRank;
    Ref<PopupNewEquipment> popupNewEquipment;
    Ref<PopupNotEnoughResources> popupNoGolds;
    Ref<PopupNotEnoughResources> popupNoRuby;
    bool logsUpgrades = true;
    /// The rank-up button shows below this rank.
    int rankLimit = 0;

    int idCurrent = noItem;
};
