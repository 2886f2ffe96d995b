#pragma once

#include "data/equipment.h"
#include "engine/behaviour.h"

class Animator;
class Image;
class ItemEquipment;
class Label;
class PowerScoreDisplay;

/// Describes the selected item, and shows the buttons that apply to it with their prices.
class ItemPanel : public Component {
public:
    void Describe(Fields& fields) override;

    /// From the save.
    void SetEquipmentDisplay(int instanceId);
    /// The flourish of an upgrade.
    void Celebrate();

    Ref<Node> btnUpgradeLevel;
    Ref<Node> btnUpgradeRank;

private:
    void ShowOwned(const Equipment& item);
    void ShowLocked(int instanceId);

    Ref<Animator> animator;
    Ref<ItemEquipment> equipmentDisplay;
    Ref<Label> textEquipmentDisplayName;
    Ref<Label> textEquipmentDisplayInfo;
    Ref<PowerScoreDisplay> powerScoreDisplay;
    Ref<Node> btnBuyIAP;

    /// Holds what only an owned item has.
    Ref<Node> parentOwned;
    Ref<Image> levelBar;
    Ref<Image> iconImage;
    Ref<Label> textBlueprint;
    Ref<Label> textUpgradeLevel;
    Ref<Label> textUpgradeRank;
    Ref<Node> fxArrowUpgradeLevel;
    Ref<Node> fxArrowUpgradeRank;
    /// Each stands in for its button.
    Ref<Node> levelCapped;
    Ref<Node> rankCapped;
    Ref<Node> btnUpMaxStar;
    Ref<Label> textUpMaxStar;

    /// Holds what only a locked item has.
    Ref<Node> parentLocked;
    Ref<Node> btnUnlock;
    Ref<Label> textUnlock;
    Ref<Label> textTipUnlock;
    Ref<Node> btnGoToProgressPath;
};
