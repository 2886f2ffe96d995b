#pragma once

#include <functional>

#include "engine/behaviour.h"

/// One combo pack's card over a dimmed screen, for a board that has no place of its own for it.
/// There is at most one, and it is hidden with the board that `context` belongs to.
namespace ComboCardPopup {

void Show(const Component& context, int stage, std::function<void()> onBought = {});
void Close();

}  // namespace ComboCardPopup

/// Where an item's sale mark leads: to the combo pack that offers the item, if there is one. A pack
/// with a fuselage opens in full, any other as a card.
void ShowComboOfItem(const Component& context, int itemId, std::function<void()> onBought = {});
