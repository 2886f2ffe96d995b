/*
 * Grants gifts, lays them out as invisible cards in a grid and reveals them one after another.
 * Setup does the granting and the layout at once, then leaves the timing to a routine. That
 * routine pauses at each unlocked item until its own popup has gone. A new Setup replaces the
 * cards and restarts the routine.
 */
#include "ui/frame/popup_collect_gifts.h"

#include "app/audio/audio_manager.h"
#include "data/data_gift_box.h"
#include "engine/ui/group.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "screens/equipment/cards/item_rows.h"
#include "screens/equipment/details/popup_new_equipment.h"
#include "ui/frame/gift_box.h"

REGISTER_COMPONENT(PopupCollectGifts);

void PopupCollectGifts::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("list", list)("giftBoxTemplate", giftBoxTemplate)("maxListHeight", maxListHeight);
    fields("revealTemplate", revealTemplate);
}

void PopupCollectGifts::Setup(std::span<const Gift> gifts, std::function<void()> exitAction,
                              float speed, bool displayOnly) {
    // The cards show what Grant returns, which may differ from the gifts passed in.
    const auto shown =
        displayOnly ? std::vector(gifts.begin(), gifts.end()) : DataGiftBox::Grant(gifts);
    onExit = std::move(exitAction);
    // A reveal left open by an earlier Setup would otherwise stay, as the routine waiting for it
    // is restarted.
    if (popupNewEquipment) popupNewEquipment->node->SetActive(false);
    Show();
    LayOutCards(shown);
    Oru::AudioManager::PlayOneShot(TypeAudioSource::UISoundEffects,
                                   AllClipName::Sfx_MissionComplete);
    Restart(revealing, IEReveal(speed));
}

// Every card takes its place at once, unseen, so that none moves while the others appear.
void PopupCollectGifts::LayOutCards(std::span<const Gift> gifts) {
    // Destroyed at once, so that the old cards take no room when the content is measured below.
    for (const auto& card : std::exchange(cards, {})) card->node->DestroyNow();
    constexpr int maxColumns = 4;
    Box& content = list->Content();
    // Three gifts make one row of three, and nine make rows of four, four and one.
    content.node->Get<Grid>()->SetColumns(std::min<int>(gifts.size(), maxColumns));
    for (const Gift& gift : gifts) {
        const Ref<GiftBox> card = cards.emplace_back(Clone(giftBoxTemplate, content.node));
        card->SetGift(gift);
        card->fxNewEquipment->SetActive(gift.IsUnlock());
        // Only the alpha hides the card, so it still holds its place in the grid.
        card->canvasGroup->alpha = 0;
    }
    Box::Of(*list->node).SetHeight(std::min(content.Size().y, maxListHeight));
    list->SetOffset(0);
}

Routine PopupCollectGifts::IEReveal(float speed) {
    // Walks a copy, because the loop is suspended between cards and the member list can be
    // replaced meanwhile.
    for (const Ref<GiftBox>& card : std::vector(cards)) {
        co_await RealSeconds(speed);
        card->canvasGroup->alpha = 1;
        card->Appear();
        list->Reveal(Box::Of(*card->node));
        Oru::AudioManager::PlayOneShot(TypeAudioSource::UISoundEffects,
                                       AllClipName::Sfx_CollectCoin);
        if (card->fxNewEquipment->IsActive()) co_await IEShowNewEquipment(card->dataGift.id);
    }
}

Routine PopupCollectGifts::IEShowNewEquipment(int instanceId) {
    // Cloned on first need, then kept and reused for later unlocks.
    if (!popupNewEquipment) popupNewEquipment = Clone(revealTemplate, node);
    popupNewEquipment->Setup(SavedRecord(instanceId), {});
    while (popupNewEquipment->IsLive()) co_await NextFrame();
}
