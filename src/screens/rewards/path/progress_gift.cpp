/*
 * Shows one node with its rewards and, where the template has the parts, plays its fill and claim.
 * Setup puts a card, which may be reused, into its resting state. FillNode runs over frames and
 * FillNodeNow at once; both end full, with the claim offered and the locks gone, and Collect then
 * returns the card to rest with its rewards marked. Nothing here pays a gift: the callbacks leave
 * that to the owner.
 */
#include "screens/rewards/path/progress_gift.h"

#include "data/balance/rewards/data_balance_progress_path.h"
#include "data/data_gift_box.h"
#include "engine/text/label.h"
#include "engine/ui/box.h"
#include "engine/ui/image.h"
#include "screens/equipment/cards/item_rows.h"
#include "screens/rewards/reward_views.h"
#include "ui/frame/popup_reward_infomation.h"

REGISTER_COMPONENT(ItemProgressPath, ProgressGift);

namespace {

constexpr float reachedAlpha = 0.4f;

// Templates without the claim leave these parts null.
void Show(const Ref<Node>& part, bool isShown) {
    if (part) part->SetActive(isShown);
}

std::string NameOf(const Gift& gift) {
    return gift.IsUnlock() ? ItemName(gift.id)
                           : PopupRewardInfomation::NameOf(DataGiftBox::GetDataGift(gift));
}

}  // namespace

// Lock and mark are opposites here; HideLock makes the third state, in which a reward is open but
// not yet collected.
void ItemProgressPath::SetCollected(bool isCollected) {
    objLock->SetActive(!isCollected);
    collected->SetActive(isCollected);
}

void ItemProgressPath::HideLock() { objLock->SetActive(false); }

void ProgressGift::Describe(Fields& fields) {
    fields("parentGifts", parentGifts)("textLevel", textLevel)("textXP", textXP)("textName",
                                                                                 textName);
    fields("imageLevel", imageLevel)("levelSprites", levelSprites);
    fields("imagePlate", imagePlate)("plateSprites", plateSprites);
    fields("btnBuy", btnBuy)("OnClickBuy", &ProgressGift::OnClickBuy);
    fields("btnClaim", btnClaim)("fxClaim", fxClaim)("efxBurst", efxBurst)("efxClaim", efxClaim);
    fields("fill0", fill0)("fill1", fill1)("widthDefault", widthDefault)("widthMax", widthMax);
    fields("fillSize", fillSize)("stepCount", stepCount);
    fields("OnClickClaim", &ProgressGift::OnClickClaim);
    fields("FillNode", &ProgressGift::FillNodeFromTemplate);
    fields("FillNodeNow", &ProgressGift::FillNodeNow)("Collect", &ProgressGift::Collect);
}

void ProgressGift::Setup(int pathNode, bool isCollected, std::function<void()> buyAction,
                         const std::function<void(GiftBox&)>& onClickGift) {
    onBuy = std::move(buyAction);
    btnBuy->SetActive(onBuy != nullptr);
    // The flag serves as the index: 0 is ahead, 1 is reached.
    imageLevel->SetSprite(levelSprites[isCollected]);
    imagePlate->SetSprite(plateSprites[isCollected]);
    textLevel->SetText(std::to_string(pathNode + 1));
    textXP->SetText(std::to_string(DataBalanceProgressPath::GetNodeXP(pathNode)));
    SetXPAlpha(isCollected ? reachedAlpha : 1);

    const std::vector<Gift> gifts = DataBalanceProgressPath::GetDataNoteGift(pathNode);
    // The first gift names the whole node, so a node must have at least one.
    textName->SetText(NameOf(gifts.front()));
    // The cards have to exist before their marks can be set.
    RewardViews::ShowGifts(*parentGifts, gifts, onClickGift);
    for (const auto& card : parentGifts->Children())
        card->Get<ItemProgressPath>()->SetCollected(isCollected);
    // A fill still running from earlier use would otherwise go on over the new content and offer a
    // claim.
    filling.Stop();
    ShowClaim(false, false);
    SetNodeState(false);
}

void ProgressGift::SetNodeState(bool isFilled) {
    SetFill(isFilled ? 1 : 0, isFilled ? widthMax : widthDefault);
}

// Taking over the handle ends a fill already under way, so two never drive the same parts.
void ProgressGift::FillNode(std::function<void()> onFilled) {
    Restart(filling, IEFillNode(std::move(onFilled)));
}

void ProgressGift::FillNodeNow() {
    // The callback of a fill cut short here does not run.
    filling.Stop();
    SetNodeState(true);
    ShowClaim(true, true);
    HideLocks();
}

// Changes the looks alone and leaves the level and plate pictures as Setup chose them.
void ProgressGift::Collect() {
    filling.Stop();
    ShowClaim(false, false);
    for (const auto& card : parentGifts->Children())
        card->Get<ItemProgressPath>()->SetCollected(true);
    SetNodeState(false);
    SetXPAlpha(reachedAlpha);
}

Routine ProgressGift::IEFillNode(std::function<void()> onFilled) {
    SetNodeState(false);
    // The burst goes off so that ShowClaim can switch it on afresh at the end.
    Show(efxBurst, false);
    // The frames are shared so that the image and the bar fill at one speed.
    const float barLength = widthMax - widthDefault;
    const float totalLength = fillSize + barLength;
    // With the default sizes the bar grows by 654.87 and the total is 919.87, so of 100 steps the
    // image gets about 28.8 and the bar about 71.2. With a step count of 0 neither loop runs and
    // the node is full at once.
    const float imageFrames = static_cast<float>(stepCount) * fillSize / totalLength;
    const float barFrames = static_cast<float>(stepCount) * barLength / totalLength;
    for (int frame = 0; static_cast<float>(frame) < imageFrames; ++frame) {
        // Divided by the exact share and not by the rounded number of frames, which keeps the
        // speed equal in both loops.
        SetFill(static_cast<float>(frame) / imageFrames, widthDefault);
        co_await NextFrame();
    }
    for (int frame = 0; static_cast<float>(frame) < barFrames; ++frame) {
        SetFill(1, Clamp(widthDefault + barLength * static_cast<float>(frame) / barFrames, 0,
                         widthMax));
        co_await NextFrame();
    }
    // The loops stop just short of full, as the frame stays below the count; this sets the exact
    // end.
    SetNodeState(true);
    ShowClaim(true, false);
    HideLocks();
    // Runs last, so the callback finds the card full and its claim on show.
    if (onFilled) onFilled();
}

void ProgressGift::SetFill(float amount, float width) {
    if (fill0) fill0->amount = amount;
    if (fill1) fill1->SetWidth(width);
}

void ProgressGift::ShowClaim(bool isShown, bool isGlowing) {
    Show(btnClaim, isShown);
    Show(fxClaim, isShown && isGlowing);
    Show(efxBurst, isShown);
    Show(efxClaim, isShown);
}

// Leaves the collected mark off, since the rewards are still to be claimed.
void ProgressGift::HideLocks() {
    for (const auto& card : parentGifts->Children()) card->Get<ItemProgressPath>()->HideLock();
}

void ProgressGift::SetXPAlpha(float alpha) { textXP->color.a = alpha; }
