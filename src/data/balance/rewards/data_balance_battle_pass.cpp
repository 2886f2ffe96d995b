/*
 * Runs the battle pass: it starts and ends seasons by the clock, turns points into level
 * thresholds, and lists and claims the gifts of each tier. All progress lives in
 * DataSaveBattlePass; the gift tables here are constant and are copied before being adjusted for a
 * player. A season goes from StartSeason through CheckAddPoint to ResetSeason, and a wait counted
 * from the recorded end must pass before the next. ResetSeason claims nothing itself, so open
 * gifts have to be collected through GetAllGifts.
 */
#include "data/balance/rewards/data_balance_battle_pass.h"

#include <algorithm>

#include "data/balance/lookup.h"
#include "data/item_catalogue.h"
#include "data/save/data_save_battle_pass.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_shop.h"
#include "platform/clock.h"

namespace DataBalanceBattlePass {

using namespace DataSaveBattlePass;

// Built once, on the first call. A row's position is its tier number, which the claim marks in the
// save are kept by, so moving or inserting rows changes what existing marks refer to. In each row
// the silver lane comes first, then the gold lane; a gift reads kind, number, id.
const std::vector<PassGift>& AllPassGifts() {
    using enum GiftType;
    static const std::vector<PassGift> tiers = {
        {{{Key, 1, 0}}, {{Ruby, 100}}},  // 0
        {{{Gold, 2500}}, {{Overdrive, 2}}},
        {{{Overdrive, 1}}, {{BlueprintEquipment, 20, 2001}}},
        {{{BlueprintEquipment, 10, 1000}}, {{Gold, 5000}}},
        {{{Ruby, 50}}, {{Key, 1, 1}}},
        {{{Key, 1, 0}}, {{Overdrive, 2}}},
        {{{Gold, 4000}}, {{BlueprintEquipment, 20, 2000}}},
        {{{BlueprintEquipment, 10, 1002}}, {{Key, 1, 1}}},
        {{{Overdrive, 1}}, {{Gold, 8000}}},
        {{{Ruby, 100}}, {{Ruby, 200}, {GeneralBlueprint, 20, 0}}},
        {{{Key, 1, 0}}, {{Overdrive, 2}}},  // 10
        {{{Gold, 3000}}, {{BlueprintEquipment, 20, 1000}}},
        {{{Overdrive, 1}}, {{Gold, 6000}}},
        {{{BlueprintEquipment, 10, 2000}}, {{BlueprintEquipment, 20, 1002}}},
        {{{Ruby, 50}}, {{Gold, 9000}}},
        {{{Key, 1, 0}}, {{Overdrive, 2}}},
        {{{Gold, 5000}}, {{Key, 1, 1}}},
        {{{BlueprintEquipment, 10, 2001}}, {{Ruby, 100}}},
        {{{Overdrive, 1}}, {{Key, 1, 0}}},
        {{{GeneralBlueprint, 20, 2000}}, {{Ruby, 200}, {GeneralBlueprint, 30, 2000}}},
        {{{Key, 1, 0}}, {{Overdrive, 2}}},  // 20
        {{{Gold, 4000}}, {{BlueprintSpaceship, 20, 0}}},
        {{{Overdrive, 1}}, {{Gold, 8000}}},
        {{{BlueprintSpaceship, 10, 0}}, {{Key, 1, 1}}},
        {{{Ruby, 50}}, {{Ruby, 100}}},
        {{{Key, 1, 0}}, {{BlueprintEquipment, 20, 1002}}},
        {{{Gold, 6000}}, {{Overdrive, 2}}},
        {{{BlueprintEquipment, 10, 2001}}, {{Key, 1, 0}}},
        {{{Overdrive, 1}}, {{Gold, 10000}}},
        {{{GeneralBlueprint, 20, 1000}}, {{Ruby, 200}, {GeneralBlueprint, 30, 1000}}},
        {{{Key, 1, 0}}, {{Key, 1, 0}}},  // 30
        {{{Gold, 5000}}, {{Ruby, 100}}},
        {{{Overdrive, 1}}, {{Overdrive, 2}}},
        {{{BlueprintEquipment, 10, 2000}}, {{BlueprintEquipment, 20, 2000}}},
        {{{Ruby, 50}}, {{Gold, 9000}}},
        {{{Key, 1, 0}}, {{Key, 1, 1}}},
        {{{Gold, 8000}}, {{BlueprintEquipment, 20, 1000}}},
        {{{BlueprintEquipment, 10, 1000}}, {{Gold, 15000}}},
        {{{Overdrive, 1}}, {{Overdrive, 2}}},
        {{{GeneralBlueprint, 20, 3000}}, {{Ruby, 250}, {GeneralBlueprint, 30, 3000}}},
        {{{Key, 1, 0}}, {{Gold, 10000}}},  // 40
        {{{Gold, 6000}}, {{Overdrive, 2}}},
        {{{Overdrive, 1}}, {{BlueprintEquipment, 20, 2001}}},
        {{{BlueprintEquipment, 10, 1002}}, {{Key, 1, 0}}},
        {{{Ruby, 50}}, {{Gold, 20000}}},
        {{{Key, 1, 0}}, {{Key, 1, 1}}},
        {{{Gold, 10000}}, {{Ruby, 100}}},
        {{{BlueprintSpaceship, 10, 0}}, {{BlueprintSpaceship, 20, 0}}},
        {{{Overdrive, 1}}, {{Overdrive, 2}}},
        {{{GeneralBlueprint, 20, 0}}, {{Ruby, 300}, {GeneralBlueprint, 30, 0}}},
    };
    return tiers;
}

// The silver lane is empty, so levels past the table give something in the gold lane alone.
const PassGift& ExtendedGift() {
    static const PassGift gift{{}, {{GiftType::RandomGift, 1}}};
    return gift;
}

namespace {

/// The points from the level below to this one.
constexpr Band<int> costByLevel[] = {{1, 200},   {10, 350},  {20, 600}, {30, 1000},
                                     {40, 1500}, {49, 2000}, {50, 2500}};
// With the bonus pass each level costs this share of its points: 200 becomes 160.
constexpr float bonusCostShare = 0.8f;

// Pass ids count upwards: 0 or more opens the gold lane, and 1 or more also brings the bonus.
bool HasGoldPass() { return IdPremiumBattlePass() >= 0; }

bool HasBonus() { return IdPremiumBattlePass() >= 1; }

int CountTiers() { return static_cast<int>(AllPassGifts().size()); }

// The level can climb past the table, so it is capped at the last tier, 49, to keep the claim
// loops on real tiers. Level 0 already reaches tier 0.
int LastReachedTier() { return std::min(BattlePassLevel(), CountTiers() - 1); }

/// A clock that was set back counts as the time being up.
bool IsTimeUp(platform::DateTime since, double seconds) {
    const double elapsed = (platform::Clock::Now() - since).TotalSeconds();
    return elapsed < 0 || elapsed >= seconds;
}

// Takes the list by value, so the shared tier tables stay as they are.
std::vector<Gift> CloneGifts(std::vector<Gift> gifts, bool isX2) {
    for (Gift& gift : gifts) {
        // Doubling has to come before the blueprint conversion, which is handed the number: 20
        // blueprints are converted as 40. Overdrive keeps its number even when the lane is
        // doubled.
        if (isX2 && gift.type != GiftType::Overdrive) gift.number *= 2;
        if (gift.IsBlueprint()) gift = ItemCatalogue::BlueprintGift(gift.id, gift.number);
    }
    return gifts;
}

// A tier has up to three claims: silver, silver again for the advert, and gold. The gold one
// counts just for owners of the gold pass.
bool HasOpenClaim(int tier) {
    return !IsCollectedSilverPass(tier) || !IsCollectedAndWatchedAdsSilverPass(tier) ||
           (HasGoldPass() && !IsCollectedGoldPass(tier));
}

bool AreExtendedGiftsOwed() {
    return BattlePassLevel() >= CountTiers() && HasGoldPass() &&
           NumberCollectExtendGiftGoldPass() > 0;
}

}  // namespace

bool IsCanStartSeason() {
    return !IsSeasonStarted() && DataSavePlay::StageTarget() >= StageUnlockBattlePass &&
           IsTimeUp(SeasonEndedAt(), SeasonWaitDuration);
}

void StartSeason() {
    SeasonStartDate.Set(platform::Clock::Now());
    SeasonEndDate.Set("");
}

bool IsCanResetSeason() { return IsSeasonStarted() && IsTimeUp(SeasonStartDate(), SeasonDuration); }

bool IsSeasonRunning() { return IsSeasonStarted() && !IsCanResetSeason(); }

void ResetSeason() {
    IsPopNoticeUnlockBattlePass.Set(true);
    // IsCanStartSeason measures the 7 days of waiting from this moment.
    SeasonEndedAt.Set(platform::Clock::Now());
    SeasonStartDateString.Set("");
}

void CheckAddPoint(int point) {
    if (IsSeasonRunning()) BattlePassPoint.Add(point);
}

// Adds up the cost of every level from 1 to `level`. Without the bonus, level 10 takes 9 * 200 +
// 350 = 2150 points; with it, 9 * 160 + 280 = 1720. Level 0 or below takes none.
int GetPassPoint(int level) {
    const float share = HasBonus() ? bonusCostShare : 1;
    const auto costOf = [&](int step) {
        // The share is applied and truncated per level, not on the total.
        return static_cast<int64_t>(ValueOfBand(costByLevel, step) * share);
    };
    // Summed in 64 bits, since a very high level would overflow an int; the result is narrowed on
    // return.
    int64_t points = 0;
    for (int step = 1; step <= std::min(level, CountTiers()); ++step) points += costOf(step);
    // Levels past the table all cost the same, as they lie in the last band, so they are
    // multiplied instead of looped over. Level 52 takes 39300 for the first 50 levels plus 2 *
    // 2500, or 44300.
    if (level > CountTiers()) points += (level - CountTiers()) * costOf(level);
    return Saturated(points);
}

// Compares running totals, not the points since the last level: at level 9 without the bonus it
// turns true at 2150. It leaves the level as it is.
bool IsNewLevel() { return BattlePassPoint() >= GetPassPoint(SaturatedSum(BattlePassLevel(), 1)); }

PassGift GetPassGift(int index) {
    // An index past the table yields the extended gift, and a negative one yields tier 0.
    const PassGift& tier = index < CountTiers() ? ClampedAt(AllPassGifts(), index) : ExtendedGift();
    const bool isX2 = HasBonus() || DataSaveShop::IsRemovedAds();
    return {CloneGifts(tier.silverGifts, false), CloneGifts(tier.goldGifts, isX2)};
}

int CountUnclaimedTiers() {
    if (!IsSeasonStarted()) return 0;
    int count = 0;
    // A tier adds one however many of its claims are open.
    for (int tier = 0; tier <= LastReachedTier(); ++tier) count += HasOpenClaim(tier);
    return count;
}

bool IsHasGifts() { return CountUnclaimedTiers() > 0 || AreExtendedGiftsOwed() || IsNewLevel(); }

std::vector<Gift> GetAllGifts() {
    std::vector<Gift> all;
    for (int tier = 0; tier <= LastReachedTier(); ++tier) {
        const auto claim = [&](const Saved<bool, int>& isTaken, const std::vector<Gift>& gifts) {
            // Claims already taken are skipped, so a second call hands out nothing twice.
            if (isTaken(tier)) return;
            all.insert(all.end(), gifts.begin(), gifts.end());
            isTaken.Set(tier, true);
        };
        const PassGift gifts = GetPassGift(tier);
        claim(IsCollectedSilverPass, gifts.silverGifts);
        // The advert's share is given as well, without an advert being watched, so an untouched
        // tier yields its silver gifts twice.
        claim(IsCollectedAndWatchedAdsSilverPass, gifts.silverGifts);
        if (HasGoldPass()) claim(IsCollectedGoldPass, gifts.goldGifts);
    }
    if (AreExtendedGiftsOwed()) {
        all.push_back(ExtendedGift().goldGifts.front());
        // All the extended gifts owed go into one entry, whose number is replaced by their count;
        // the count is then cleared.
        all.back().number = NumberCollectExtendGiftGoldPass();
        NumberCollectExtendGiftGoldPass.Set(0);
    }
    return all;
}

}  // namespace DataBalanceBattlePass
