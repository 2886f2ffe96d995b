#pragma once

#include "data/balance/equipment/data_balance_equipment.h"
#include "engine/behaviour.h"
#include "screens/equipment/squadron_rules.h"

class EquipmentGrid;
class ItemPanel;
class SquadronSlots;

/// Leads the player from the fire gun's card over the equip button to a main gun slot.
class FireGunLesson : public Component {
public:
    void Describe(Fields& fields) override;

    /// Starts it, or starts it over, if it is due.
    void CheckFireGunInstruction();
    /// After the cards have changed.
    void RestartIfRunning();
    void Stop();
    bool IsRunning() const { return fireGunTutStep != Step::None; }

    void OnCardSelected(int instanceId);
    void OnSlotsOffered(int instanceId);
    void OnPlaced(int instanceId);

private:
    enum class Step { None, Card, SelectButton, Slot };

    bool Advance(Step from, int instanceId);

    Ref<EquipmentGrid> grid;
    Ref<SquadronSlots> slots;
    Ref<Node> btnSelect;

    Step fireGunTutStep = Step::None;
};

/// Points at a fitted item that can be improved, and then at the button that does it.
class UpgradePointer : public Component {
public:
    void Describe(Fields& fields) override;

    void CheckUpgradeInstruction();
    void Clear();
    /// The slot has been chosen and its item is on the panel.
    void OnSlotChosen(SlotPlace place);

private:
    Ref<SquadronSlots> slots;
    Ref<ItemPanel> panel;

    /// The slots that lead on to the button.
    std::vector<SlotPlace> marked;
    DataBalanceEquipment::UpgradeHint pointed = DataBalanceEquipment::UpgradeHint::None;
};
