#pragma once

#include <optional>

#include "screens/equipment/equipment_route.h"
#include "screens/equipment/squadron_rules.h"
#include "screens/shop/shop_route.h"
#include "ui/frame/board_object.h"

class CannonLesson;
class EquipmentGrid;
class FireGunLesson;
class FuselageHeader;
class ItemEquipment;
class ItemPanel;
class ItemUpgrades;
class Label;
class PopupNoticeText;
class PopupUpgradeFuselage;
class PreviewShip;
class SquadronSlots;
class UpgradePointer;

/// Where a squadron is fitted out. The player picks a slot and then a card, or a card and then a
/// slot; the board keeps that selection and tells its parts what to show.
class BoardEquipment : public BoardObject, public EquipmentRoute {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void SetActive(BoardData board) override;

    /// The selected card's item, else the chosen slot's, else `noItem`.
    int TargetItem() const;
    /// The target's level or rank has been raised in the save.
    void OnItemImproved();
    void OnItemUnlocked();
    /// A pack unlocks several things, so the grid is laid out anew around the selected item.
    void OnPackBought();
    /// The next showing, back from the shop, finds the board as it is now.
    void KeepStateForShop() { goShop = true; }

private:
    struct Selection {
        std::optional<SlotPlace> slot;
        Ref<ItemEquipment> card;
        /// The card waits for the player to tap one of its two slots.
        bool selecting = false;
    };

    // Showing
    void Refresh();
    void SetupDataEquipments();
    void FocusIdGo();
    void FocusCard(int id);
    void ShowSelection();
    void ShowPreview();
    void CheckUpgradeInstruction();
    void CheckQuickEquipInstruction();

    // Selecting
    void OnClickSlot(SlotPlace place);
    void ChooseSlot(SlotPlace place);
    void OnClickCard(ItemEquipment& card);
    void OnClickItemEquipment(ItemEquipment& card);
    void OnClickItemEquipmentSelect();
    void OnClickItemEquipmentRemove();
    void OnClickExitSelectItem();
    void OnGridRearranged();
    void Place(SlotPlace place);
    void LeaveSelection();

    // The fuselage popup
    void OpenFuselagePopup(int id, bool isFromGrid);
    void OnFuselagePopupClosed(int idShown, bool wasFromGrid);
    void OnSwappedSquadronSlot(int newSlot);

    // The other buttons
    void OnClickSlotDemo(bool isRight);
    void OnClickChangeTypes();
    void OnClickQuickEquip();
    void OnClickRemoveAllEquipments();
    void OnClickSpaceship();
    void OnClickTrial();
    void OnClickGoProgressPath();
    void OnClickShop(ShopTab tab);
    void OnClickButtonExit();

    Ref<PreviewShip> preview;
    Ref<FuselageHeader> header;
    Ref<SquadronSlots> slots;
    Ref<EquipmentGrid> grid;
    Ref<ItemPanel> panel;
    Ref<ItemUpgrades> upgrades;
    Ref<CannonLesson> cannonLesson;
    Ref<FireGunLesson> fireGunLesson;
    Ref<UpgradePointer> upgradePointer;
    Ref<PopupUpgradeFuselage> popupUpgradeFuselage;
    Ref<PopupNoticeText> popupSwapNotice;

    Ref<Label> textSquadron;
    Ref<Node> btnQuickEquip;
    Ref<Node> btnSelect;
    Ref<Node> btnRemove;
    /// Takes the tap that ends a selection.
    Ref<Node> btnExitItems;
    /// Darkens all but the two slots on offer.
    Ref<Node> coverSelect;
    std::vector<Ref<Node>> allObjHideSelect;
    /// Shown while the panel has an item, and while it has none.
    std::vector<Ref<Node>> allObjWithItem;
    Ref<Node> textEquipmentDisplayNone;

    Selection selection;
    bool isShowRight = false;
    bool goShop = false;
};
