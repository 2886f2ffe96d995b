/*
 * Decides what may be taken from the pass and records it as taken. Ordinary tiers have a saved
 * flag for each lane, while the extended tier draws on one counter that LevelUp raises and Take
 * empties. Take does not test readiness itself, so IsReady has to be asked first, as TakeAll does.
 */
#include "screens/rewards/pass/pass_claims.h"

#include <algorithm>

#include "data/balance/rewards/data_balance_battle_pass.h"
#include "data/save/data_save_battle_pass.h"

namespace PassClaims {

using namespace DataSaveBattlePass;

namespace {

const Saved<bool, int>& MarkOf(Lane lane) {
    if (lane == Lane::Gold) return IsCollectedGoldPass;
    return lane == Lane::Silver ? IsCollectedSilverPass : IsCollectedAndWatchedAdsSilverPass;
}

}  // namespace

int ExtendedTier() { return static_cast<int>(DataBalanceBattlePass::AllPassGifts().size()); }

bool HasGoldPass() { return IdPremiumBattlePass() >= 0; }

// Tier 0 is reached at level 0, before the first level up.
bool IsReached(int tier) { return BattlePassLevel() >= tier; }

bool IsReady(Lane lane, int tier) {
    if (!IsReached(tier) || (lane == Lane::Gold && !HasGoldPass())) return false;
    // Answered before the flags are read, as this tier is tracked by the counter alone.
    if (tier >= ExtendedTier()) return lane == Lane::Gold && NumberCollectExtendGiftGoldPass() > 0;
    // The advert pays the silver gifts a second time, so the plain claim has to come first.
    if (lane == Lane::SilverAdvert && !IsCollectedSilverPass(tier)) return false;
    return !MarkOf(lane)(tier);
}

bool IsAnyReady(Lane lane) {
    for (int tier = 0; tier < ExtendedTier(); ++tier) {
        if (IsReady(lane, tier)) return true;
    }
    return false;
}

std::vector<Gift> Take(Lane lane, int tier) {
    PassGift gifts = DataBalanceBattlePass::GetPassGift(tier);
    if (tier < ExtendedTier()) {
        MarkOf(lane).Set(tier, true);
    } else {
        // The count replaces each gift's number and must be read before it is cleared: with three
        // levels open, each number becomes 3.
        for (Gift& gift : gifts.goldGifts) gift.number = NumberCollectExtendGiftGoldPass();
        NumberCollectExtendGiftGoldPass.Set(0);
    }
    return lane == Lane::Gold ? gifts.goldGifts : gifts.silverGifts;
}

std::vector<Gift> TakeAll() {
    std::vector<Gift> all;
    for (int tier = 0; tier < ExtendedTier(); ++tier) {
        // The advert lane is left out, although taking silver here makes it ready.
        for (const Lane lane : {Lane::Silver, Lane::Gold}) {
            if (IsReady(lane, tier)) std::ranges::copy(Take(lane, tier), std::back_inserter(all));
        }
    }
    return all;
}

void LevelUp() {
    BattlePassLevel.Add(1);
    // Tested after the level has risen: with 30 tiers, the step from 29 to 30 already adds a gift.
    if (IsReached(ExtendedTier())) NumberCollectExtendGiftGoldPass.Add(1);
}

}  // namespace PassClaims
