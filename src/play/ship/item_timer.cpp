/*
 * Shows an item's remaining amount as a count and a gauge, with a sprite and a colour picked by
 * type.
 */
#include "play/ship/item_timer.h"

#include "engine/text/label.h"
#include "engine/ui/image.h"

void ItemTimer::Describe(Fields& fields) {
    fields("fill", fill)("icon", icon)("allItemSprites", allItemSprites)("allColors", allColors);
    fields("parentNumber", parentNumber)("textNumber", textNumber);
}

void ItemTimer::SetType(TypeItem type, TypeItemTimer timerType) {
    // The type is an index, so the list must follow the enum's order; at() throws if the entry is
    // missing.
    icon->SetSprite(allItemSprites.at(static_cast<size_t>(type)));
    fill->color = allColors.at(static_cast<size_t>(timerType));
}

const SpriteFrame* ItemTimer::Icon() const { return icon->GetSprite(); }

void ItemTimer::SetAmount(float value) {
    // 2.4 shows "x2" with the gauge at 0.4, while 0.4 shows the gauge alone.
    const int whole = static_cast<int>(value);
    parentNumber->SetActive(value > 1);
    textNumber->SetText("x" + std::to_string(whole));
    fill->amount = Clamp01(value - whole);
}

REGISTER_COMPONENT(ItemTimer);
