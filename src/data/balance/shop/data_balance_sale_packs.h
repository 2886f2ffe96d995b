#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "data/gift.h"

/// A sale pack whose content is the same for everybody.
struct EquipmentBunbdle {
    int idBundle = 0;
    int stageUnlock = 0;
    double duration = 0;  // seconds
    float discount = 0;   // percent
    std::vector<Gift> allGifts;
};

/// The packs that go on sale as the campaign advances. A combo pack is put together for the player
/// on reaching its stage, from items not yet owned and blueprints worth having; that stage is its
/// id.
namespace DataBalanceShopBoxes {

inline constexpr int stageUnlockStarterPack = 5;
inline constexpr std::array AllComboStages = {15, 25, 35, 45, 55, 65, 75, 85, 95};
inline constexpr int ComboBlueprintNumber = 50;

/// Call when the stage target has risen: puts on sale what is due and queues its popup.
void CheckActiveSalePack();
bool IsCanUnlockStarterPack();

bool IsAvailableSaleComboPack(int stage);
/// An item that the player has since got elsewhere turns into its blueprints, for good.
std::vector<Gift> GetComboGifts(int stage);
bool IsComboPackHasFuselage(int stage);
/// The gift that the pack's art features: its rarest and dearest item.
std::optional<Gift> GetComboHeroGift(std::span<const Gift> gifts);
/// Whether a pack on sale offers the item. `stage` becomes that pack's, or -1.
bool IsItemInActiveComboPack(int itemId, int& stage);
/// Buys the pack, once.
void GrantComboPack(int stage);

// The fixed packs are withdrawn from sale, but backups still carry their timers.
const std::vector<EquipmentBunbdle>& AllComboBundles();
const std::vector<EquipmentBunbdle>& AllFuselageBundles();
const std::vector<EquipmentBunbdle>& AllEquipmentBundles();
constexpr bool IsAvailableSaleFuselagePack(int /*idBundle*/) { return false; }
constexpr bool IsAvailableSaleEquipmentPack(int /*idBundle*/) { return false; }

}  // namespace DataBalanceShopBoxes
