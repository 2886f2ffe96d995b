/*
 * Fills a tile with a supply's icon, level and background, and hands the tile itself to the
 * callback on a click, so the receiver can read its `id` and `level`.
 */
#include "play/run/items/item_display_supply.h"

#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "play/run/items/item_manager.h"

void ItemDisplaySupply::Describe(Fields& fields) {
    fields("bgImage", bgImage)("iconImage", iconImage)("textLevel", textLevel);
    fields("OnClick", &ItemDisplaySupply::OnClick);
}

void ItemDisplaySupply::Setup(int supplyId, int supplyLevel, Callback callback) {
    id = supplyId;
    level = supplyLevel;
    onClick = std::move(callback);
    bgImage->SetSprite(ItemManager::SupplyBackground(level));
    iconImage->SetSprite(ItemManager::SupplyIcon(id));
    textLevel->SetText(std::to_string(level));
}

void ItemDisplaySupply::OnClick() {
    // Without a callback a click does nothing.
    if (onClick) onClick(*this);
}

REGISTER_COMPONENT(ItemDisplaySupply);
