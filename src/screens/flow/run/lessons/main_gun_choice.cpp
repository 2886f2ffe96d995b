/*
 * Runs a two-step choice, left side and then right, on a row of free guns. ChooseGunSlot opens a
 * step, a tap on a cell fits that gun to the current side, and the confirm button moves on or
 * hides the panel. The picks live in allMainGuns and go straight to the ship.
 */
#include "data/save/data_save_equipments.h"
#include "engine/behaviour.h"
#include "engine/scene/scenes.h"
#include "play/run/game_play_manager.h"
#include "play/ship/player_controller.h"
#include "screens/equipment/cards/item_equipment.h"

namespace {

using DataSaveEquipments::AllFreeMainGunEquipment;

/// Lets the player try the free main guns on one side of the ship, then on the other. The ship
/// fires each as it is picked; nothing is saved.
class MainGunChoice final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("allCellEquipments", allCellEquipments)("allSlotEquipments", allSlotEquipments);
        fields("objSelectCell", objSelectCell)("btnConfirmEquip", btnConfirmEquip);
        fields("OnClickConfirmEquip", &MainGunChoice::OnClickConfirmEquip);
    }

    void Start() override {
        for (int index = 0; index < std::ssize(allCellEquipments); ++index) {
            allCellEquipments[index]->Setup(FreeGun(index), freeStatus,
                                            [this, index](auto&) { OnClickEquipmentCell(index); });
        }
        for (const auto& slot : allSlotEquipments) slot->Clear(TypeEquipment::MainGun);
        ChooseGunSlot(0);
    }

private:
    static const Equipment& FreeGun(int index) {
        // The result is dereferenced unchecked, so each id in the free list needs a default
        // equipment.
        return *DataSaveEquipments::FindDefault(AllFreeMainGunEquipment.at(index));
    }

    void ChooseGunSlot(int slot) {
        constexpr float chosenScale = 1.25f;
        constexpr float otherScale = 0.9f;
        currentSlot = slot;
        allSlotEquipments[slot]->node->SetLocalScale(chosenScale);
        // With two slots, 1 - slot is the other one: 0 gives 1 and 1 gives 0.
        allSlotEquipments[1 - slot]->node->SetLocalScale(otherScale);
        objSelectCell->SetActive(false);
        // Hidden until a cell is tapped, so a side cannot be confirmed without a gun.
        btnConfirmEquip->SetActive(false);
    }

    void OnClickEquipmentCell(int index) {
        objSelectCell->SetParent(allCellEquipments[index]->node, Keep::LocalPlace);
        objSelectCell->SetActive(true);
        btnConfirmEquip->SetActive(true);
        allSlotEquipments[currentSlot]->Setup(FreeGun(index));
        // Shifted by one because 0 means no gun: ids 3 and 7 are stored as 4 and 8.
        allMainGuns[currentSlot] = FreeGun(index).id + 1;
        Scenes::Find<PlayerController>()->UpdateMainGun(allMainGuns, currentSlot);
        GamePlayManager::Instance()->ResumePlayerAttack();
    }

    void OnClickConfirmEquip() {
        // Confirming slot 0 opens slot 1; confirming slot 1 makes 1 + 1 equal the slot count and
        // closes the panel.
        if (currentSlot + 1 == std::ssize(allSlotEquipments)) return node->SetActive(false);
        ChooseGunSlot(currentSlot + 1);
    }

    std::array<Ref<ItemEquipment>, AllFreeMainGunEquipment.size()> allCellEquipments;
    /// Left and right.
    std::array<Ref<ItemEquipment>, 2> allSlotEquipments;
    Ref<Node> objSelectCell;
    Ref<Node> btnConfirmEquip;
    /// By side, counted from 1; 0 is none.
    std::array<int, 2> allMainGuns{};
    int currentSlot = 0;
};

}  // namespace

REGISTER_COMPONENT(MainGunChoice);
