/*
 * Lists the whole catalogue on two tabs, fuselages and items, in an order that the player can step
 * through. Opening the board, changing tab and buying all go through the tab manager's onSelect,
 * which hides the details and calls OnClickSort. That method reads fresh rows, groups them, hands
 * them to the card list and updates the owned count. FillCard then dresses one card at a time and
 * ties its click to the details.
 */
#include <algorithm>
#include <span>
#include <tuple>

#include "app/language/language_manager.h"
#include "data/item_catalogue.h"
#include "engine/core/enum_names.h"
#include "engine/core/format.h"
#include "engine/core/stable_sort.h"
#include "engine/text/label.h"
#include "engine/ui/scroll_view.h"
#include "screens/equipment/cards/card_list.h"
#include "screens/equipment/cards/item_inventory.h"
#include "screens/equipment/cards/sort_tab_manager.h"
#include "screens/equipment/details/item_details.h"
#include "ui/frame/board_ui_manager.h"

namespace {

using language::LanguageManager::GetText;
using Rows = std::vector<EquipmentSort>;

// These numbers must match the order of the tabs in the tab manager.
constexpr int fuselagesTab = 0;
constexpr int itemsTab = 1;
constexpr std::array allSpaceshipTypeSorts{TypeSort::Availability, TypeSort::Quality,
                                           TypeSort::None};
constexpr std::array allEquipmentTypeSorts{TypeSort::Availability, TypeSort::Type,
                                           TypeSort::Quality, TypeSort::None};

Rows RowsOfTab(int tab) {
    Rows rows;
    for (const int id : ItemCatalogue::AllIds()) {
        if (ItemCatalogue::IsFuselage(id) == (tab == fuselagesTab)) rows.push_back(ReadItemRow(id));
    }
    return rows;
}

// None keeps catalogue order under a single title. Otherwise the rows are sorted first and then
// dealt into groups, which keep that order.
std::vector<ItemGroup> GroupsOf(Rows rows, TypeSort sort) {
    if (sort == TypeSort::None) return {{GetText("txt_default"), std::move(rows)}};
    // Quality puts the highest level first, then the lowest XP; other sorts go by XP alone. Levels
    // 5, 2, 5 with XP 30, 10, 20 come out as 5/20, 5/30, 2/10. Ties stay in catalogue order.
    StableSort(rows, std::ranges::less(), [sort](const EquipmentSort& row) {
        return std::tuple(sort == TypeSort::Quality ? -row.level : 0, row.xp);
    });
    std::vector<ItemGroup> groups;
    if (sort == TypeSort::Type) {
        using enum TypeEquipment;
        // A row of any other kind would land in no group, so a new kind of gear has to be added
        // here to be listed.
        for (const TypeEquipment kind : {MainGun, Cannon, Drone}) {
            groups.push_back({std::string(EnumName(kind)), {}});
            std::ranges::copy_if(rows, std::back_inserter(groups.back().rows),
                                 [kind](const auto& row) { return KindOfItem(row.id) == kind; });
        }
        return groups;
    }
    // Availability and Quality share these two groups and differ only in the order within them. A
    // group may stay empty, as the card list leaves such groups out.
    groups = {{GetText("txt_owned"), {}}, {GetText("txt_locked"), {}}};
    for (const EquipmentSort& row : rows) groups[row.unlocked ? 0 : 1].rows.push_back(row);
    return groups;
}

// A cost of 0 or less reads as free; 50 gives the ruby sprite followed by 50.
std::string PriceText(int instanceId) {
    const int cost = ItemCatalogue::UnlockCostOf(instanceId);
    return cost < 1 ? GetText("txt_free") : Format("<sprite name=ruby_icon>{0}", cost);
}

}  // namespace

/// The collection: every fuselage and gear item of the game, owned or not, each with its details.
class BoardInventory : public BoardObject {
public:
    void Describe(Fields& fields) override {
        fields("tabs", tabs)("scrollRect", scrollRect)("list", list)("details", details);
        fields("textCountUnlocked", textCountUnlocked)("textSort", textSort);
        fields("OnClickSort", &BoardInventory::OnClickSort);
        fields("OnClickButtonExit", &BoardInventory::OnClickButtonExit);
    }

    void Wake() override {
        // Selecting the current tab again rebuilds the list, so that the bought item moves to the
        // owned cards.
        details->onBuy = [this] { tabs->SetSelectTab(tabs->GetCurrentTabIndex()); };
        tabs->onSelect = [this](int) {
            details->Hide();
            OnClickSort(0);
        };
    }

    void SetActive(BoardData board) override {
        BoardObject::SetActive(board);
        if (!board.isActived) return;
        // The tab's handler hides the details, so the tab is selected before the details reopen
        // their popup.
        tabs->SetSelectTab(itemsTab);
        details->ReopenTrialReturnPopup(BoardNames::boardInventory);
    }

private:
    void OnClickSort(int step) {
        const int tab = tabs->GetCurrentTabIndex();
        const auto sorts = tab == itemsTab ? std::span<const TypeSort>(allEquipmentTypeSorts)
                                           : std::span<const TypeSort>(allSpaceshipTypeSorts);
        const int count = std::ssize(sorts);
        // A place beyond the shorter list is first pulled back to its end: 3 from the items tab
        // becomes 2 on the fuselages tab. Adding count keeps a step back from going negative: (0 -
        // 1 + 4) % 4 is 3.
        type = (std::min(type, count - 1) + step + count) % count;
        textSort->SetText(std::string(EnumName(sorts[type])));

        const Rows rows = RowsOfTab(tab);
        // GroupsOf takes its rows by value, so they are still whole for the count below.
        list->Show(GroupsOf(rows, sorts[type]), std::bind_front(&BoardInventory::FillCard, this));
        scrollRect->SetOffset(0);
        const int owned = std::ranges::count(rows, true, &EquipmentSort::unlocked);
        textCountUnlocked->SetText(
            Format("{0}: {1}/{2}", GetText("txt_owned"), owned, std::ssize(rows)));
    }

    void FillCard(ItemInventory& card, const EquipmentSort& row) {
        const auto showDetails = [this](ItemEquipment& item) { details->Show(item.InstanceId()); };
        card.Setup(SavedRecord(row.id), freeStatus, showDetails, row.unlocked);
        // A negative XP means there is none to show, and the text is left blank.
        card.SetOwnership(row, PriceText(row.id), row.xp < 0 ? "" : Format("{0} XP", row.xp));
    }

    void OnClickButtonExit() {
        BoardUIManager::SwitchBoard(BoardNames::boardInventory, BoardNames::boardHome);
    }

    Ref<SortTabManager> tabs;
    Ref<ScrollView> scrollRect;
    Ref<CardList> list;
    Ref<ItemDetails> details;
    Ref<Label> textCountUnlocked;
    Ref<Label> textSort;

    /// The place of the sort in the tab's list. Both tabs share it.
    int type = 0;
};

REGISTER_COMPONENT(BoardInventory);
