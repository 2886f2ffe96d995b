#pragma once

#include <string>

/// Paying for a gear item or a fuselage, by catalogue id, and the texts that go with it.
namespace ItemPurchase {

/// Pays the rubies and makes it the player's. False, with nothing changed, when they are short.
bool TryUnlock(int id);
/// Takes the item's own blueprints first, then those of its kind, and counts the rank-up for the
/// weekly quest. False, with nothing changed, when they are short.
bool TryPayRankUp(int id, int blueprints);
/// The same for a level and its gold.
bool TryPayLevelUp(int gold);

/// Rich text for an unlock button.
std::string UnlockCaption(int id);
/// Where an item comes from that neither rubies nor the progress path lead to.
std::string UnlockTip(int id);
/// Rich text: its own blueprints, and those of its kind if there are any.
std::string BlueprintStock(int id);

}  // namespace ItemPurchase
