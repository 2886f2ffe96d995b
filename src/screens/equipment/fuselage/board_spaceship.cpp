/*
 * Lets the player browse fuselages for the squadron in EquipmentRoute and fit or remove one. On
 * opening, InitSpaceship settles which cards are listed and which is chosen, and Choose passes
 * that id to the workshop. From then on the workshop holds the choice and the save holds what is
 * fitted; ShowChoice compares the two to draw cards and buttons.
 */
#include "data/save/data_save_equipments.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "screens/equipment/cards/item_equipment.h"
#include "screens/equipment/cards/item_rows.h"
#include "screens/equipment/equipment_route.h"
#include "screens/equipment/fuselage/fuselage_workshop.h"
#include "screens/equipment/squadron_rules.h"
#include "ui/frame/board_ui_manager.h"
#include "ui/frame/intruction_object.h"

using DataSaveEquipments::IdSpaceship;

/// Lists the fuselages that are free for the shown squadron, to fit, unlock and upgrade them. No
/// button leads here: the equipment board has `PopupUpgradeFuselage` for the same.
class BoardSpaceship : public BoardObject {
public:
    void Describe(Fields& fields) override {
        fields("textSquadron", textSquadron)("cards", cards)("parentDisplay", parentDisplay);
        fields("workshop", workshop)("btnSelect", btnSelect)("btnRemove", btnRemove);
        fields("btnExit", btnExit);
        fields("OnClickSelect", &BoardSpaceship::OnClickSelect);
        fields("OnClickRemove", &BoardSpaceship::OnClickRemove);
        fields("OnClickButtonExit", &BoardSpaceship::OnClickButtonExit);
    }

    void Wake() override {
        // Ownership and records may differ after a change in the workshop, and ShowChoice reads
        // both afresh.
        workshop->onChanged = [this] { ShowChoice(); };
    }

    void SetActive(BoardData board) override {
        BoardObject::SetActive(board);
        if (!board.isActived) return;
        workshop->HidePopups();
        // Slots count from 0 and the text from 1, so slot 0 reads "Squadron: 1".
        textSquadron->SetText(Format("Squadron: {0}", Slot() + 1));
        InitSpaceship();
    }

private:
    static int Slot() { return EquipmentRoute::CurrentSlotSquadron; }
    static int SpaceshipID() { return IdSpaceship(Slot()); }

    // A fuselage fitted to another squadron is left out, so it cannot be picked for two. The shown
    // squadron's own does not count as taken.
    static bool IsListed(int id) {
        for (int other = 0; other < DataSaveEquipments::MaxSlotSquadron; ++other) {
            if (other != Slot() && IdSpaceship(other) == id) return false;
        }
        return ReadItemRow(id).isCanUnlock;
    }

    void InitSpaceship() {
        int chosen = noItem;
        for (int id = 0; id < std::ssize(cards); ++id) {
            cards[id]->node->SetActive(IsListed(id));
            // The first listed id is the fallback, and the fitted one replaces it. With 0, 2 and 3
            // listed and 2 fitted, the choice goes from 0 to 2 and stays there at 3.
            if (IsListed(id) && (chosen == noItem || id == SpaceshipID())) chosen = id;
        }
        parentDisplay->SetActive(chosen != noItem);
        // With nothing listed there is no id to give the workshop, so Choose is not reached.
        if (chosen == noItem) return;
        Choose(chosen);
        if (FuselageWorkshop::IsGuidingSelect()) IntructionObject::SetObject(btnSelect);
    }

    void Choose(int id) {
        // The workshop comes first, because ShowChoice reads the id back from it.
        workshop->Show(id);
        ShowChoice();
    }

    void ShowChoice() {
        const int chosen = workshop->CurrentId();
        for (int id = 0; id < std::ssize(cards); ++id) {
            ItemEquipment& card = *cards[id];
            card.Setup(SavedRecord(id), id == SpaceshipID() ? usedStatus : freeStatus,
                       [this](ItemEquipment& tapped) { OnClickItemSpaceship(tapped); });
            card.SetUnlockState(DataSaveEquipments::IsOwned(id), true);
            card.node->Find("Selected")->SetActive(id == chosen);
        }
        // The fitted fuselage offers only removal, another owned one only selection, and a locked
        // one neither.
        btnRemove->SetActive(chosen == SpaceshipID());
        btnSelect->SetActive(chosen != SpaceshipID() && DataSaveEquipments::IsOwned(chosen));
    }

    void OnClickItemSpaceship(const ItemEquipment& card) {
        // A tap on the chosen card changes nothing, so the redraw is spared.
        if (card.InstanceId() != workshop->CurrentId()) Choose(card.InstanceId());
    }

    void OnClickSelect() {
        if (!DataSaveEquipments::IsOwned(workshop->CurrentId())) return;
        SquadronRules::SetFuselage(Slot(), workshop->CurrentId());
        ShowChoice();
        // The guide moves on from btnSelect, where InitSpaceship had pointed it, to the exit.
        if (FuselageWorkshop::IsGuidingSelect()) IntructionObject::SetObject(btnExit);
    }

    void OnClickRemove() {
        if (workshop->CurrentId() != SpaceshipID()) return;
        // Fitting noItem is how the slot is emptied.
        SquadronRules::SetFuselage(Slot(), noItem);
        ShowChoice();
    }

    void OnClickButtonExit() {
        BoardUIManager::SwitchBoard(BoardNames::boardSpaceship, BoardNames::boardEquipment);
    }

    static constexpr int usedStatus = 1;

    Ref<Label> textSquadron;
    /// By fuselage id.
    std::vector<Ref<ItemEquipment>> cards;
    /// All that describes the chosen fuselage.
    Ref<Node> parentDisplay;
    Ref<FuselageWorkshop> workshop;
    Ref<Node> btnSelect;
    Ref<Node> btnRemove;
    Ref<Node> btnExit;
};

REGISTER_COMPONENT(BoardSpaceship);
