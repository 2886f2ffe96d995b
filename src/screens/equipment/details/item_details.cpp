/*
 * Sends an instance id to one of two detail popups, cloned from their templates on first use and
 * kept for later calls. Reopening after a trial takes the same path through Show.
 */
#include "screens/equipment/details/item_details.h"

#include "data/item_catalogue.h"
#include "screens/equipment/cards/item_rows.h"
#include "screens/equipment/details/popup_item_detail.h"
#include "screens/flow/menu/trial_return.h"

REGISTER_COMPONENT(ItemDetails);

void ItemDetails::Describe(Fields& fields) {
    fields("isShowOnly", isShowOnly);
    fields("equipmentTemplate", equipmentTemplate)("spaceshipTemplate", spaceshipTemplate);
}

// `popup` refers to the member itself, so the clone stays for the next call. isShowOnly is copied
// every time, before the caller opens the popup, because the popup reads it when it lays out its
// buttons.
template <class Detail>
Detail& ItemDetails::Built(Ref<Detail>& popup, const Ref<Detail>& pattern) {
    if (!popup) popup = Clone(pattern, node);
    popup->isShowOnly = isShowOnly;
    return *popup;
}

void ItemDetails::Show(int instanceId) {
    if (ItemCatalogue::IsFuselage(instanceId)) {
        Built(popupSpaceshipDetails, spaceshipTemplate).SetSpaceshipDisplay(instanceId, onBuy);
    } else {
        Built(popupEquipmentDetail, equipmentTemplate)
            .SetEquipmentDisplay(SavedRecord(instanceId), onBuy);
    }
}

void ItemDetails::Hide() {
    if (popupEquipmentDetail) popupEquipmentDetail->node->SetActive(false);
    if (popupSpaceshipDetails) popupSpaceshipDetails->node->SetActive(false);
}

void ItemDetails::ReopenTrialReturnPopup(std::string_view boardName) {
    using namespace TrialReturn;
    // Either kind will do, as Show picks the popup from the id.
    if (ShouldReopenPopup(boardName, PopupKind::EquipmentDetail) ||
        ShouldReopenPopup(boardName, PopupKind::SpaceshipDetail)) {
        Show(popupId);
        ConsumePopup();
    }
}
