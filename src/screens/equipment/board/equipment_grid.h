#pragma once

#include "screens/equipment/cards/item_equipment.h"

class CardList;
class ItemInventory;
class ScrollView;
class SortTabManager;

/// The lower part of the equipment board: tabs, the sort button and the cards.
class EquipmentGrid : public Component {
public:
    /// The tab of every kind; the others are numbered like their `TypeEquipment`.
    static constexpr int allTab = 0;

    void Describe(Fields& fields) override;
    void Wake() override;
    void OnEnable() override { Run(IEWatchSales()); }

    /// Lists the cards anew. With the item of a slot, only what could replace it.
    void DisplayEquipmentItems(int equipmentSelected = noItem);
    /// Also returns to the first sort and to the top.
    void SelectTab(int tab);
    /// Brings the cards up to date with the save and leaves them where they are.
    void SyncEquipmentDisplays();

    /// The first card of that item; with `freeOnly`, the first that is not in use.
    Ref<ItemEquipment> FindCard(int instanceId, bool freeOnly = false) const;
    void MarkSelected(const Ref<ItemEquipment>& selected);
    void ScrollToItem(ItemEquipment& card);
    void SetScrolling(bool isAllowed);

    ItemEquipment::Click onClickCard;
    /// A tab or sort was chosen, so the cards now show other items.
    std::function<void()> onRearranged;

private:
    void OnClickSort(int add);
    void FillCard(ItemInventory& card, const EquipmentSort& row);
    Routine IEWatchSales();

    Ref<SortTabManager> sortTabManager;
    Ref<Label> textSort;
    Ref<ScrollView> scrollRect;
    Ref<CardList> list;

    /// The index of the sort.
    int typeFilter = 0;
};
