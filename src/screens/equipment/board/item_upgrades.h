#pragma once

#include "data/equipment.h"
#include "engine/behaviour.h"

class BoardEquipment;
class PopupBuyMoreBlueprint;
class PopupNewEquipment;
class PopupNotEnoughResources;

/// The buttons that spend something on the equipment board's selected item. Each either pays and
/// saves, or opens the popup for what is missing and changes nothing.
class ItemUpgrades : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;

    void HidePopups();

private:
    void OnClickUpgrade();
    void OnClickUpgradeRank();
    void OnClickUpMaxStar();
    void OnClickGoToSaleBundle();
    void OnClickItemEquipmentUnlock();

    /// Hides the pointer and answers the owned item to work on; none while a lesson blocks.
    std::optional<Equipment> BeginUpgrade();
    void OfferBlueprints(const Equipment& item, int needed);

    Ref<BoardEquipment> board;
    Ref<PopupNewEquipment> popupNewEquipment;
    Ref<PopupNotEnoughResources> popupNoGolds;
    Ref<PopupNotEnoughResources> popupNoRuby;
    Ref<PopupBuyMoreBlueprint> popupNoBlueprint;
};
