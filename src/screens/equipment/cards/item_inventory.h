#pragma once

#include "screens/equipment/cards/item_equipment.h"

/// A card in a list. Its foot shows the blueprints of an owned item, the price of one that can be
/// unlocked, or what reveals one that cannot.
class ItemInventory : public ItemEquipment {
public:
    void Describe(Fields& fields) override;
    void SetUnlockState(bool unlocked, bool isCanUnlock) override;

    /// Sets the lock state and fills the foot. The two texts are the list's own wording.
    void SetOwnership(const EquipmentSort& row, std::string price, std::string lockText);

    Ref<Node> fxSale;
    /// The frame of the card that the player has picked.
    Ref<Node> parentSelect;

private:
    Ref<Label> textLockXP;
    Ref<Label> textPrice;
    Ref<Label> textBlueprint;
    Ref<Image> typeBlueprintImage;
    Ref<Node> parentUnlock;
    Ref<Node> parentBlueprint;
    Ref<Node> cover;
    Ref<Node> infoRow;
};
