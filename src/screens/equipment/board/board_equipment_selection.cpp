// The equipment board's selection: picking slots and cards, and fitting one to the other.

#include "app/audio/audio_manager.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_equipments.h"
#include "screens/equipment/board/board_equipment.h"
#include "screens/equipment/board/cannon_lesson.h"
#include "screens/equipment/board/equipment_grid.h"
#include "screens/equipment/board/item_panel.h"
#include "screens/equipment/board/pointer_lessons.h"
#include "screens/equipment/board/squadron_slots.h"
#include "screens/equipment/item_trial.h"
#include "screens/equipment/preview_ship.h"

// The card outranks the slot: with both set, the card says which item is meant and the slot says
// where it would go.
int BoardEquipment::TargetItem() const {
    if (selection.card) return selection.card->InstanceId();
    return selection.slot ? slots->At(*selection.slot).card->InstanceId() : noItem;
}

// Draws everything from `selection` and the save, so callers change those first and then call
// this.
void BoardEquipment::ShowSelection() {
    const int item = TargetItem();
    const bool isAnySelected = selection.card || selection.slot;
    for (const auto& part : allObjHideSelect) part->SetActive(!isAnySelected);
    for (const auto& part : allObjWithItem) part->SetActive(item != noItem);
    textEquipmentDisplayNone->SetActive(isAnySelected && item == noItem);
    btnExitItems->SetActive(isAnySelected);
    coverSelect->SetActive(selection.selecting);

    const bool isOwned = item != noItem && DataSaveEquipments::IsUnlocked(item);
    // A slot chosen without a card targets its own item, which therefore counts as fitted and
    // offers removal. Another card picked for that slot offers Select instead. An item not owned
    // gets neither button, and the two are never shown together.
    const bool isFitted = selection.slot && slots->At(*selection.slot).card->InstanceId() == item;
    btnRemove->SetActive(isOwned && isFitted);
    btnSelect->SetActive(isOwned && !isFitted);

    if (item != noItem) panel->SetEquipmentDisplay(item);
    grid->MarkSelected(selection.card);
    slots->MarkChosen(selection.slot);
    ShowPreview();
    slots->Offer(selection.selecting ? std::optional(SlotOfItem(item)) : std::nullopt);
}

void BoardEquipment::ShowPreview() {
    const SaveSquadron squadron = DataSaveEquipments::GetSaveSquadron(CurrentSlotSquadron);
    // A chosen slot dictates the side; without one the side last shown stays.
    if (selection.slot) isShowRight = selection.slot->isRight;
    slots->HighlightSide(isShowRight);
    if (selection.card || selection.slot) {
        preview->ShowItem(squadron.idSpaceship, TargetItem());
    } else {
        preview->ShowSquadron(squadron, isShowRight);
    }
}

void BoardEquipment::OnClickSlotDemo(bool isRight) {
    if (!CannonLesson::AllowsSideSwitch()) return;
    if (selection.slot) {
        // With a slot chosen, switching sides is a tap on its counterpart, so slot 1 left becomes
        // slot 1 right and passes the same lesson check.
        if (selection.slot->isRight != isRight) OnClickSlot({selection.slot->index, isRight});
        return;
    }
    isShowRight = isRight;
    slots->HighlightSide(isRight);
    // A selected card keeps its item in the preview, so only the highlight moves.
    if (!selection.card) preview->OnTransformTypes(isRight);
}

// A tap has three outcomes: it chooses the slot, fits the waiting card or drops the selection.
// With a card waiting, either slot of its kind takes it and a slot of another kind ends the
// selection. A drone card that is not waiting ignores a tap on a drone slot unless one is already
// chosen.
void BoardEquipment::OnClickSlot(SlotPlace place) {
    if (!CannonLesson::PassSlotTap(place)) return;
    const bool isChosenKind = selection.slot && selection.slot->index == place.index;
    // These answers are settled before the branches below change `selection`, and `choosesSlot` is
    // needed again at the end.
    const bool choosesSlot = !selection.card || (isChosenKind && !selection.selecting);
    const bool isItemsSlot = !choosesSlot && SlotOfItem(TargetItem()) == place.index;
    if (choosesSlot) {
        ChooseSlot(place);
    } else if (isItemsSlot && selection.selecting) {
        Place(place);
    } else if (!isItemsSlot || place.index != droneSlot) {
        LeaveSelection();
    }
    if (place.index == cannonSlot && !fireGunLesson->IsRunning()) {
        cannonLesson->CheckFxFocusPosition();
    }
    if (choosesSlot) upgradePointer->OnSlotChosen(place);
}

void BoardEquipment::ChooseSlot(SlotPlace place) {
    // Replacing the whole selection drops the card, so TargetItem below gives the item fitted in
    // this slot.
    selection = {.slot = place, .card = {}};
    grid->SelectTab(static_cast<int>(place.Kind()));
    grid->DisplayEquipmentItems(TargetItem());
    fireGunLesson->RestartIfRunning();
    ShowSelection();
}

void BoardEquipment::OnClickCard(ItemEquipment& card) {
    const int id = card.InstanceId();
    const bool isFuselage = ItemCatalogue::IsFuselage(id);
    // Fuselages are not put to the lesson's card check.
    if (!isFuselage && !CannonLesson::PassCardTap(id)) return;
    if (DataSaveEquipments::IsNew(id)) {
        DataSaveEquipments::SetIsNew(id, false);
        grid->SyncEquipmentDisplays();
    }
    isFuselage ? OpenFuselagePopup(id, true) : OnClickItemEquipment(card);
}

void BoardEquipment::OnClickItemEquipment(ItemEquipment& card) {
    const int id = card.InstanceId();
    // A second tap on the same card acts as the Select button; on a locked item it does nothing.
    if (selection.card == Ref(&card)) {
        if (DataSaveEquipments::IsUnlocked(id)) OnClickItemEquipmentSelect();
        return;
    }
    selection.card = &card;
    selection.selecting = false;
    if (!selection.slot && card.Status() != freeStatus) {
        // A worn card brings its slot along, so that it can be removed at once. Any status but the
        // right side of this squadron counts as left, and ShowSelection then compares the item
        // really fitted there.
        selection.slot = {SlotOfItem(id), card.Status() == WornStatus(CurrentSlotSquadron, true)};
    }
    ShowSelection();
    fireGunLesson->OnCardSelected(id);
}

void BoardEquipment::OnClickItemEquipmentSelect() {
    const int id = TargetItem();
    if (!selection.card || selection.selecting || !CannonLesson::PassSelect(id)) return;
    if (selection.slot) {
        // The slot's index comes from the item and only the side from the chosen slot, so an item
        // cannot land in a slot of another kind.
        Place({SlotOfItem(id), selection.slot->isRight});
        // Uses the id read at the top, since Place has ended the selection by now.
        if (SlotOfItem(id) == cannonSlot) cannonLesson->CheckFxFocusPosition();
        return;
    }
    // No side is known yet, so the card waits, and the next slot tap in OnClickSlot finishes the
    // job.
    selection.selecting = true;
    ShowSelection();
    fireGunLesson->OnSlotsOffered(id);
}

// The selection ends whether or not the rules accept the item, but the sound, the redraw and the
// lesson's step follow success alone. The id is read first because leaving the selection loses it.
void BoardEquipment::Place(SlotPlace place) {
    const int id = TargetItem();
    if (SquadronRules::TryPlace(CurrentSlotSquadron, place, id)) {
        Oru::AudioManager::PlayOneShot(TypeAudioSource::UISoundEffects, AllClipName::Sfx_Change);
        // Keeps the side just fitted in view once the slot is no longer chosen.
        isShowRight = place.isRight;
        slots->Show(CurrentSlotSquadron);
        fireGunLesson->OnPlaced(id);
    }
    LeaveSelection();
}

void BoardEquipment::OnClickItemEquipmentRemove() {
    if (CannonLesson::IsBlockClick() || !selection.slot) return;
    // Placing `noItem` empties the slot.
    SquadronRules::TryPlace(CurrentSlotSquadron, *selection.slot, noItem);
    slots->Show(CurrentSlotSquadron);
    LeaveSelection();
}

void BoardEquipment::OnClickExitSelectItem() {
    if (!CannonLesson::IsBlockClick()) LeaveSelection();
}

void BoardEquipment::OnGridRearranged() {
    // The selected card now shows another item.
    if (selection.card) return LeaveSelection();
    fireGunLesson->RestartIfRunning();
}

// Clears the selection before the redraws that read it. `isShowRight` is kept, so the preview goes
// back to the whole squadron on the same side.
void BoardEquipment::LeaveSelection() {
    selection = {};
    grid->DisplayEquipmentItems();
    ShowSelection();
    fireGunLesson->RestartIfRunning();
}
