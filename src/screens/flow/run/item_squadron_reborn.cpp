/*
 * One squadron row of the revive board, either locked or showing a fuselage with its remaining
 * revives. The board locks each row before it unlocks the owned ones, and a tap goes back to it
 * through the stored action.
 */
#include "screens/flow/run/item_squadron_reborn.h"

#include "data/balance/run/data_balance_reborn.h"
#include "data/data_common.h"
#include "data/item_catalogue.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(ItemSquadronReborn);

// Shared by the rows and the board's large view, so both draw a fuselage alike: as the gift that
// unlocks it.
void ShowFuselage(int idFuselage, Image& border, Image& icon) {
    const Gift fuselage = ItemCatalogue::UnlockGift(idFuselage);
    border.SetSprite(DataCommon::GetGiftBorderSprite(fuselage));
    icon.SetSprite(DataCommon::GetGiftIconSprite(fuselage));
}

void ItemSquadronReborn::Describe(Fields& fields) {
    fields("borderImage", borderImage)("iconImage", iconImage)("textNumber", textNumber);
    fields("unlockObject", unlockObject)("lockObject", lockObject)("selectObject", selectObject);
    fields("OnClick", &ItemSquadronReborn::OnClick);
}

void ItemSquadronReborn::SetLocked() {
    idSquadron = idFuselage = -1;
    onClick = {};
    borderImage->SetSprite(SpriteAt(DataCommon::Instance()->allBoxSprites, 0));
    unlockObject->SetActive(false);
    lockObject->SetActive(true);
    // `SetUnlock` does not touch the selection, so clearing it here is what gives a reused row a
    // fresh start.
    SetSelect(false);
}

void ItemSquadronReborn::SetUnlock(int squadron, int fuselage, int revivesLeft,
                                   std::function<void()> action) {
    idSquadron = squadron;
    idFuselage = fuselage;
    // With no revives left the action is dropped, so the row still shows its fuselage and a count
    // such as 0/3, but a tap does nothing.
    onClick = revivesLeft > 0 ? std::move(action) : nullptr;
    ShowFuselage(fuselage, *borderImage, *iconImage);
    textNumber->SetText(Format(IsSelectable() ? "<color=green>{0}/{1}" : "<color=red>{0}/{1}",
                               revivesLeft, DataBalanceReborn::MaxStockRebornSquadron));
    unlockObject->SetActive(true);
    lockObject->SetActive(false);
}

void ItemSquadronReborn::OnClick() {
    if (onClick) onClick();
}
