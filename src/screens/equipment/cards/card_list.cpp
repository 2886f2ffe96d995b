/*
 * Fills a column of blocks, each with a title and a grid of cards, from groups of rows. Show walks
 * the groups in order, takes the next child or clones one, and hides the children left over from a
 * longer list.
 */
#include "screens/equipment/cards/card_list.h"

#include <map>

#include "engine/core/format.h"
#include "engine/text/label.h"
#include "screens/equipment/cards/item_inventory.h"

REGISTER_COMPONENT(CardList);

namespace {

// Indexes must be asked for in sequence from 0, since only the one just past the end makes a
// clone. With 3 cards there and 5 rows to show, three are reused and two cloned.
Ref<Node> ShowChild(const Ref<Node>& parent, int index, const Ref<Node>& pattern) {
    if (index == parent->ChildCount()) pattern->Clone(parent);
    parent->Child(index)->SetActive(true);
    return parent->Child(index);
}

void HideChildrenFrom(const Node& parent, int first) {
    for (int i = first; i < parent.ChildCount(); ++i) parent.Child(i)->SetActive(false);
}

}  // namespace

void CardList::Describe(Fields& fields) {
    fields("parentTemplate", parentTemplate)("itemTemplate", itemTemplate);
}

void CardList::Show(const std::vector<ItemGroup>& groups, const Fill& fill) {
    listAllItemEquipments.clear();
    // Counted across all groups, so an item listed under two titles gets the copy name the second
    // time.
    std::map<int, int> copies;
    int blockCount = 0;
    for (const ItemGroup& group : groups) {
        if (group.rows.empty()) continue;
        const Ref<Node> block = ShowChild(node, blockCount++, parentTemplate);
        block->Find("Title/Text")->Get<Label>()->SetText(group.title);

        const Ref<Node> area = block->Find("Cards");
        int cardCount = 0;
        for (const EquipmentSort& row : group.rows) {
            const auto card = ShowChild(area, cardCount++, itemTemplate)->Get<ItemInventory>();
            // So that a script can name the card it taps.
            card->node->name = Format(++copies[row.id] == 1 ? "Card {0}" : "Card {0} copy", row.id);
            listAllItemEquipments.push_back(card);
            // A reused card still carries its last item, so fill has to set everything that may
            // differ.
            fill(*card, row);
        }
        HideChildrenFrom(*area, cardCount);
    }
    HideChildrenFrom(*node, blockCount);
}
