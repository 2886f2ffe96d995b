#include "screens/rewards/path/progress_gift.h"

#include "data/balance/rewards/data_balance_progress_path.h"
#include "data/data_gift_box.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "screens/equipment/cards/item_rows.h"
#include "screens/rewards/reward_views.h"
#include "ui/frame/popup_reward_infomation.h"

REGISTER_COMPONENT(ItemProgressPath, ProgressGift);

namespace {

std::string NameOf(const Gift& gift) {
    return gift.IsUnlock() ? ItemName(gift.id)
                           : PopupRewardInfomation::NameOf(DataGiftBox::GetDataGift(gift));
}

}  // namespace

void ItemProgressPath::SetCollected(bool isCollected) {
    objLock->SetActive(!isCollected);
    collected->SetActive(isCollected);
}

void ProgressGift::Describe(Fields& fields) {
    fields("parentGifts", parentGifts)("textLevel", textLevel)("textXP", textXP)("textName",
                                                                                 textName);
    fields("imageLevel", imageLevel)("levelSprites", levelSprites);
    fields("imagePlate", imagePlate)("plateSprites", plateSprites);
    fields("btnBuy", btnBuy)("OnClickBuy", &ProgressGift::OnClickBuy);
}

void ProgressGift::Setup(int pathNode, bool isCollected, std::function<void()> buyAction,
                         const std::function<void(GiftBox&)>& onClickGift) {
    constexpr float reachedAlpha = 0.4f;
    onBuy = std::move(buyAction);
    btnBuy->SetActive(onBuy != nullptr);
    imageLevel->SetSprite(levelSprites[isCollected]);
    imagePlate->SetSprite(plateSprites[isCollected]);
    textLevel->SetText(std::to_string(pathNode + 1));
    textXP->SetText(std::to_string(DataBalanceProgressPath::GetNodeXP(pathNode)));
    textXP->color.a = isCollected ? reachedAlpha : 1;

    const std::vector<Gift> gifts = DataBalanceProgressPath::GetDataNoteGift(pathNode);
    textName->SetText(NameOf(gifts.front()));
    RewardViews::ShowGifts(*parentGifts, gifts, onClickGift);
    for (const auto& card : parentGifts->Children())
        card->Get<ItemProgressPath>()->SetCollected(isCollected);
}
