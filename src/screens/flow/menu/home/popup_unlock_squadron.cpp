/*
 * Offers one squadron slot at a price in rubies or for free, and carries out the purchase. Setup
 * stores the slot and writes the price on the popup; a confirm looks the price up again for that
 * stored slot, takes the rubies, marks the slot unlocked in the save and then lets the base popup
 * finish. Setup therefore has to run before each offer.
 */
#include "screens/flow/menu/home/popup_unlock_squadron.h"

#include "app/events.h"
#include "app/language/language_manager.h"
#include "data/balance/equipment/data_balance_equipment.h"
#include "data/home_notices.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_resources.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "screens/shop/popup_not_enough_resources.h"
#include "ui/frame/intruction_object.h"

using language::LanguageManager::GetText;

REGISTER_COMPONENT(PopupUnlockSquadron);

void PopupUnlockSquadron::Describe(Fields& fields) {
    PopupNotice::Describe(fields);
    fields("textPrice", textPrice)("popupNoRuby", popupNoRuby);
}

void PopupUnlockSquadron::Setup(int slot, std::function<void(bool)> onAnswer) {
    squadronIndex = slot;
    PopupNotice::Setup(std::move(onAnswer), {}, true);
    const int price = DataBalanceEquipment::GetRubyCostUnlockSquadron(slot);
    textPrice->SetText(
        price == 0 ? GetText("txt_free")
                   : Format("{0}<sprite name=ruby_icon>{1:N0}", GetText("txt_unlock"), price));
    if (slot == 1) IntructionObject::SetObject(textPrice->node->Parent());
}

void PopupUnlockSquadron::OnClickConfirm() {
    IntructionObject::Hide();
    const int price = DataBalanceEquipment::GetRubyCostUnlockSquadron(squadronIndex);
    if (price > 0) {
        // Rubies equal to the price are enough: at a price of 100, 100 pays and 99 does not. The
        // early return comes before both the deduction and the unlock, so a refusal changes
        // neither.
        if (DataSaveResources::Ruby() < price) {
            popupNoRuby->Show();
            return OnClickCancel();
        }
        DataSaveResources::Ruby.Add(-price);
        Events::Post(EventID::GRUpdate);
    }
    DataSaveEquipments::SetSquadronUnlock(squadronIndex, true);
    if (squadronIndex == 1) HomeNotices::isDelayCheckSalePack = true;
    PopupNotice::OnClickConfirm();
}
