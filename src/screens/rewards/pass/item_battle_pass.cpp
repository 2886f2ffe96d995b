/*
 * Fills one row of the battle pass with the gifts of its tier and shows what can be taken and what
 * has been. Setup stores the tier and builds the cards, then Refresh sets the marks from the
 * claims and the save. Refresh can run alone after a claim, but it relies on the tier from an
 * earlier Setup. Taps go to the handler and change nothing here.
 */
#include "screens/rewards/pass/item_battle_pass.h"

#include "data/balance/rewards/data_balance_battle_pass.h"
#include "data/save/data_save_battle_pass.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "screens/rewards/pass/pass_claims.h"
#include "screens/rewards/reward_views.h"

using namespace DataSaveBattlePass;
using namespace PassClaims;

REGISTER_COMPONENT(ItemBattlePass);

namespace {

/// A tap beside the cards counts as one on the first.
void SetupLane(Node& lane, std::span<const Gift> gifts,
               const std::function<void(GiftBox&)>& onClick) {
    RewardViews::ShowGifts(lane, gifts, onClick);
    // Set once the cards exist, because it captures the first child; a lane therefore needs at
    // least one gift.
    lane.Get<Button>()->clicked.Set(&lane,
                                    [card = lane.Child(0)] { card->Get<Button>()->Click(); });
}

}  // namespace

void ItemBattlePass::Describe(Fields& fields) {
    fields("parentSilver", parentSilver)("parentGold", parentGold);
    fields("getSilver", getSilver)("getSilverAds", getSilverAds)("getGold", getGold);
    fields("collectedSilver", collectedSilver)("collectedGold", collectedGold)("lockGoldGift",
                                                                               lockGoldGift);
    fields("textLevel", textLevel)("lvBorderImage", lvBorderImage)("allNodeSprites",
                                                                   allNodeSprites);
    fields("textNumberGiftExtended", textNumberGiftExtended)("isPreview", isPreview);
}

void ItemBattlePass::Setup(int tier, const Handler& onClick) {
    index = tier;
    // Tiers count from 0 and the text from 1: with 30 tiers, tier 29 reads 30 and the extended
    // row, tier 30, reads 30+.
    textLevel->SetText(tier < ExtendedTier() ? std::to_string(tier + 1) : Format("{0}+", tier));
    const PassGift gifts = DataBalanceBattlePass::GetPassGift(tier);
    SetupLane(*parentSilver, gifts.silverGifts, std::bind_front(onClick, true));
    SetupLane(*parentGold, gifts.goldGifts, std::bind_front(onClick, false));
    Refresh();
}

void ItemBattlePass::Refresh() {
    lvBorderImage->SetSprite(allNodeSprites[IsReached(index)]);
    lockGoldGift->SetActive(!HasGoldPass());
    getSilver->SetActive(!isPreview && IsReady(Lane::Silver, index));
    // Never lit together with getSilver: the advert lane needs the silver mark set, the silver
    // lane needs it unset.
    getSilverAds->SetActive(!isPreview && IsReady(Lane::SilverAdvert, index));
    getGold->SetActive(!isPreview && IsReady(Lane::Gold, index));
    // The free lane counts as done after both its plain gift and the one for the advert.
    collectedSilver->SetActive(IsCollectedSilverPass(index) &&
                               IsCollectedAndWatchedAdsSilverPass(index));
    collectedGold->SetActive(IsCollectedGoldPass(index));
    // LevelUp counts these gifts without the gold pass too, so the number is hidden here until the
    // player has it.
    if (textNumberGiftExtended) {
        textNumberGiftExtended->node->SetActive(HasGoldPass());
        textNumberGiftExtended->SetText(Format("x{0}", NumberCollectExtendGiftGoldPass()));
    }
}
