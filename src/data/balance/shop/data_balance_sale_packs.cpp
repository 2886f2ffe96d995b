/*
 * Puts combo packs on sale at their stages, keeps their content and hands it over on purchase, and
 * lists the fixed packs. PutComboOnSale composes a pack, saves its text and duration, starts its
 * timer and queues its popup. Later calls read the pack back from that text, and GetComboGifts
 * rewrites it when the player has come to own one of its items. The packs share a set of reserved
 * items, so the saved state of the other stages affects what a new pack can hold.
 */
#include "data/balance/shop/data_balance_sale_packs.h"

#include <algorithm>
#include <tuple>

#include "data/balance/data_balance_play.h"
#include "data/balance/shop/combo_snapshot.h"
#include "data/data_gift_box.h"
#include "data/dev_settings.h"
#include "data/home_notices.h"
#include "data/item_catalogue.h"
#include "data/real_money_offer.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_shop.h"

namespace DataBalanceShopBoxes {

namespace {

using DataSaveShop::ComboDuration;
using DataSaveShop::IsBoughtCombo;
using DataSaveShop::ResolvedCombo;
using ItemCatalogue::BlueprintGift;
using ItemCatalogue::UnlockGift;

constexpr double day = 86400;

bool IsMilestone(int stage) { return std::ranges::count(AllComboStages, stage) > 0; }

ComboSnapshot SnapshotOf(int stage) { return ParseComboTokens(ResolvedCombo(stage)); }

/// A start that lies ahead, after the clock was set back, is still a start.
bool HasGoneOnSale(int stage) { return DataSaveShop::GetSaleComboBundleTimeRaw(stage) != -1; }

/// It holds its items back from other packs until it is bought or has run out.
bool IsComboPackReserving(int stage) {
    if (IsBoughtCombo(stage)) return false;
    const int duration = ComboDuration(stage);
    // A composed pack whose timer has not started reserves its items as well. Once started, it
    // does so up to and including its last second, and a start that lies ahead also passes.
    return !HasGoneOnSale(stage) ||
           (duration > 0 && DataSaveShop::GetSaleComboBundleTimeRaw(stage) <= duration);
}

std::set<int> GetComboReservedItems(int exceptStage) {
    std::set<int> reserved;
    for (const int stage : AllComboStages) {
        // The pack being composed is skipped, so its own earlier content does not block its items.
        if (stage == exceptStage || !IsComboPackReserving(stage)) continue;
        for (const ComboToken token : SnapshotOf(stage)) {
            // Blueprints are not held back, so several packs may offer them for the same item.
            if (!token.isBlueprint) reserved.insert(token.id);
        }
    }
    return reserved;
}

bool TryCreateComboPack(int stage) {
    const auto tokens = TryResolveComboContent(GetComboReservedItems(stage));
    // Leaves the saved text and duration as they were when no pack can be filled.
    if (!tokens) return false;
    ResolvedCombo.Set(stage, ComboText(*tokens));
    ComboDuration.Set(stage, ComboSaleDuration(*tokens));
    return true;
}

/// Drops the packs that were put together only for a developer to look at.
void CleanupUnshelvedComboSnapshots(int exceptStage) {
    for (const int stage : AllComboStages) {
        // A pack with a started timer is kept, even one that has run out. Clearing the others also
        // ends their hold on items.
        if (stage == exceptStage || HasGoneOnSale(stage) || ResolvedCombo(stage).empty()) continue;
        ResolvedCombo.Set(stage, "");
        ComboDuration.Set(stage, 0);
    }
}

void PutComboOnSale(int stage) {
    if (IsBoughtCombo(stage) || HasGoneOnSale(stage)) return;
    // Must come before composing, since packs that never went on sale would still reserve their
    // items.
    CleanupUnshelvedComboSnapshots(stage);
    if (!TryCreateComboPack(stage)) return;
    // The timer starts only once the content is saved. If composing fails, the stage counts as not
    // started and a later call can try again.
    DataSaveShop::ActiveSaleComboBundle(stage);
    HomeNotices::AllSalePacks.push_back({stage, TypeSale::SaleCombo});
}

ComboSnapshot WithOwnedAsBlueprints(const ComboSnapshot& tokens) {
    ComboSnapshot result;
    for (ComboToken token : tokens) {
        token.isBlueprint |= DataSaveEquipments::IsOwned(token.id);
        // Turning an item into blueprints can make two tokens equal: "I1,B1" becomes a single "B1"
        // once item 1 is owned, and the pack gets shorter.
        if (std::ranges::count(result, token) == 0) result.push_back(token);
    }
    return result;
}

EquipmentBunbdle ItemPack(int id, int stageUnlock, int days, float discount) {
    // The days become seconds here, so 8 days are stored as 691200.
    return {id, stageUnlock, days * day, discount, {UnlockGift(id), BlueprintGift(id, 30)}};
}

}  // namespace

void CheckActiveSalePack() {
    const int target = DataSavePlay::StageTarget();
    // Multiplying in 64 bits keeps a large chapter number from overflowing.
    const bool beginsChapter =
        target == int64_t{DataSavePlay::ChapterUnlocked()} * DataBalancePlay::stagesPerChapter;
    if (target == stageUnlockStarterPack || beginsChapter) {
        HomeNotices::EnqueueSalePackShowAgain({-1, TypeSale::SaleZone});
    }
    if (IsMilestone(target)) PutComboOnSale(target);
}

bool IsCanUnlockStarterPack() {
    return DataSavePlay::StageTarget() >= stageUnlockStarterPack &&
           !DataSaveShop::IsBuyStarterPack();
}

bool IsAvailableSaleComboPack(int stage) {
    if (!IsMilestone(stage)) return false;
    const bool isComposed = !ResolvedCombo(stage).empty();
    // With the developer setting on, this question can itself compose and save a pack. No timer is
    // started, so CleanupUnshelvedComboSnapshots can drop it later.
    if (DevSettings::ShowAllPacks()) return isComposed || TryCreateComboPack(stage);
    return isComposed && DataSaveShop::GetSaleComboBundleTime(stage) >= 0 &&
           IsComboPackReserving(stage);
}

std::vector<Gift> GetComboGifts(int stage) {
    const ComboSnapshot saved = SnapshotOf(stage);
    const ComboSnapshot tokens = WithOwnedAsBlueprints(saved);
    // Written only on a change. The duration is left alone, so swapping an item for blueprints
    // does not shorten the sale.
    if (tokens != saved) ResolvedCombo.Set(stage, ComboText(tokens));

    std::vector<Gift> gifts;
    for (const auto [id, isBlueprint] : tokens) {
        gifts.push_back(isBlueprint ? BlueprintGift(id, ComboBlueprintNumber) : UnlockGift(id));
    }
    return gifts;
}

bool IsComboPackHasFuselage(int stage) {
    // Goes through GetComboGifts, so asking can also update the saved content.
    return std::ranges::count(GetComboGifts(stage), GiftType::Spaceship, &Gift::type) > 0;
}

std::optional<Gift> GetComboHeroGift(std::span<const Gift> gifts) {
    if (gifts.empty()) return std::nullopt;
    return *std::ranges::max_element(gifts, {}, [](const Gift& gift) {
        // Compared from left to right: a whole item beats any blueprints, then rarity decides,
        // then the unlock cost. On a full tie the earlier gift stays.
        return std::tuple(gift.IsUnlock(), gift.rarity, ItemCatalogue::UnlockCostOf(gift.id));
    });
}

bool IsItemInActiveComboPack(int itemId, int& stage) {
    const auto offering = std::ranges::find_if(AllComboStages, [&](int milestone) {
        // Only the whole item counts, not its blueprints. With several matching packs, the one
        // with the lowest stage is reported.
        return IsAvailableSaleComboPack(milestone) &&
               std::ranges::count(SnapshotOf(milestone), ComboToken{itemId, false}) > 0;
    });
    stage = offering == AllComboStages.end() ? -1 : *offering;
    return stage >= 0;
}

void GrantComboPack(int stage) {
    if (IsBoughtCombo(stage)) return;
    BuyRealMoneyOffer([stage] {
        // The gifts are worked out inside the callback, so an item that is owned by then is given
        // as blueprints.
        for (const Gift& gift : GetComboGifts(stage)) DataGiftBox::SaveGifts(gift);
        IsBoughtCombo.Set(stage, true);
    });
}

const std::vector<EquipmentBunbdle>& AllComboBundles() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<EquipmentBunbdle> packs = {
        {3,
         31,
         20 * day,
         46,
         {UnlockGift(3), UnlockGift(1006), UnlockGift(2008), UnlockGift(3007)}},
    };
    return packs;
}

const std::vector<EquipmentBunbdle>& AllFuselageBundles() {
    static const std::vector packs = {ItemPack(2, 66, 8, 30), ItemPack(3, 26, 12, 28)};
    return packs;
}

const std::vector<EquipmentBunbdle>& AllEquipmentBundles() {
    static const std::vector packs = {
        ItemPack(1006, 46, 16, 25), ItemPack(1009, 61, 16, 41), ItemPack(2006, 21, 8, 38),
        ItemPack(2008, 41, 12, 32), ItemPack(2009, 51, 16, 35), ItemPack(3004, 16, 8, 30),
        ItemPack(3006, 36, 12, 39),
    };
    return packs;
}

}  // namespace DataBalanceShopBoxes
