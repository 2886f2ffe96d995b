#pragma once

#include <functional>

#include "engine/behaviour.h"
#include "screens/equipment/cards/item_rows.h"

class ItemInventory;

/// A column of titled grids of cards. Blocks and cards are made when first needed, then reused.
class CardList : public Component {
public:
    using Fill = std::function<void(ItemInventory&, const EquipmentSort&)>;

    void Describe(Fields& fields) override;

    /// Shows a card for each row and lets `fill` set it up. Empty groups are left out.
    void Show(const std::vector<ItemGroup>& groups, const Fill& fill);
    /// Those of the last `Show`, in order.
    const std::vector<Ref<ItemInventory>>& Cards() const { return listAllItemEquipments; }

private:
    Ref<Node> parentTemplate;
    Ref<Node> itemTemplate;

    std::vector<Ref<ItemInventory>> listAllItemEquipments;
};
