/*
 * Fills the board's card list with the rows that GridGroups builds for the current squadron, tab
 * and sort. Choosing a tab or a sort ends in OnClickSort, which lists everything anew, whereas
 * SyncEquipmentDisplays refreshes the cards in place. Both paths go through FillCard, and a
 * polling routine puts out sale badges between refreshes.
 */
#include "screens/equipment/board/equipment_grid.h"

#include <array>

#include "app/language/language_manager.h"
#include "data/balance/equipment/data_balance_equipment.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_equipments.h"
#include "engine/core/enum_names.h"
#include "engine/text/label.h"
#include "engine/ui/box.h"
#include "engine/ui/scroll_view.h"
#include "screens/equipment/board/grid_rows.h"
#include "screens/equipment/cards/card_list.h"
#include "screens/equipment/cards/item_inventory.h"
#include "screens/equipment/cards/sort_tab_manager.h"
#include "screens/equipment/equipment_route.h"

REGISTER_COMPONENT(EquipmentGrid);

namespace {

using language::LanguageManager::GetText;

constexpr std::array allTypeSorts{TypeSort::Availability, TypeSort::Quality, TypeSort::None};
constexpr float salePollTime = 0.2f;

// The sign of the cost carries the case: positive is a price in rubies, zero is free, and negative
// means the item cannot be bought.
std::string PriceText(int instanceId) {
    const int cost = ItemCatalogue::UnlockCostOf(instanceId);
    if (cost > 0) return Format("<sprite name=ruby_icon>{0}", cost);
    return GetText(cost < 0 ? "txt_locked" : "txt_free");
}

std::string LockText(const EquipmentSort& row) {
    if (row.isCanUnlock || row.xp < 1) return {};
    return Format("{0}\n{1} XP", GetText("txt_unlock_at"), row.xp);
}

}  // namespace

void EquipmentGrid::Describe(Fields& fields) {
    fields("sortTabManager", sortTabManager)("textSort", textSort);
    fields("scrollRect", scrollRect)("list", list)("OnClickSort", &EquipmentGrid::OnClickSort);
}

void EquipmentGrid::Wake() {
    sortTabManager->onSelect = [this](int) {
        // Zeroing the filter and then adding 0 lets a new tab start at the first sort through the
        // same path as the sort button.
        typeFilter = 0;
        OnClickSort(0);
    };
}

void EquipmentGrid::SelectTab(int tab) { sortTabManager->SetSelectTab(tab); }

void EquipmentGrid::OnClickSort(int add) {
    // The index wraps around the three sorts: 2 + 1 gives 0. The step must not be negative,
    // because % would keep its sign and index before the array.
    typeFilter = (typeFilter + add) % std::ssize(allTypeSorts);
    textSort->SetText(std::string(EnumName(allTypeSorts[typeFilter])));
    DisplayEquipmentItems();
    scrollRect->SetOffset(0);
    if (onRearranged) onRearranged();
}

void EquipmentGrid::DisplayEquipmentItems(int equipmentSelected) {
    GridQuery query{.squadronIndex = EquipmentRoute::CurrentSlotSquadron,
                    .equipmentSelected = equipmentSelected,
                    .sort = allTypeSorts[typeFilter]};
    if (const int tab = sortTabManager->GetCurrentTabIndex(); tab != allTab) {
        query.kind = static_cast<TypeEquipment>(tab);
    }
    list->Show(GridGroups(query), std::bind_front(&EquipmentGrid::FillCard, this));
    MarkSelected({});
}

void EquipmentGrid::SyncEquipmentDisplays() {
    for (const auto& card : list->Cards()) {
        EquipmentSort row = ReadItemRow(card->InstanceId());
        // A freshly read row does not say where the item is worn, so the card's own status is
        // carried over. After an item changes slots, the cards have to be listed anew instead.
        row.status = card->Status();
        FillCard(*card, row);
    }
}

void EquipmentGrid::FillCard(ItemInventory& card, const EquipmentSort& row) {
    card.Setup(SavedRecord(row.id), row.status, onClickCard, row.unlocked);
    card.SetOwnership(row, PriceText(row.id), LockText(row));
    card.fxNew->SetActive(row.unlocked && DataSaveEquipments::IsNew(row.id));
    card.fxSale->SetActive(DataBalanceEquipment::IsHasSale(row.id));
}

Routine EquipmentGrid::IEWatchSales() {
    for (;;) {
        co_await RealSeconds(salePollTime);
        for (const auto& card : list->Cards()) {
            // Polling only turns badges off. A sale that begins later appears when the card is
            // next filled.
            if (!card->fxSale->IsActive()) continue;
            card->fxSale->SetActive(DataBalanceEquipment::IsHasSale(card->InstanceId()));
        }
    }
}

Ref<ItemEquipment> EquipmentGrid::FindCard(int instanceId, bool freeOnly) const {
    for (const auto& card : list->Cards()) {
        if (card->InstanceId() == instanceId && (!freeOnly || card->Status() < 0)) return card;
    }
    return {};
}

void EquipmentGrid::MarkSelected(const Ref<ItemEquipment>& selected) {
    for (const auto& card : list->Cards()) {
        // Nodes are compared rather than item ids, since several copies of one item can be listed.
        // An empty reference clears every mark.
        card->parentSelect->SetActive(selected && card->node == selected->node);
    }
}

void EquipmentGrid::ScrollToItem(ItemEquipment& card) {
    // Layout is settled before the card's box is used, so that cards just listed are measured in
    // their final place.
    Box::SettleAll();
    scrollRect->Reveal(Box::Of(*card.node));
}

void EquipmentGrid::SetScrolling(bool isAllowed) { scrollRect->SetEnabled(isAllowed); }
