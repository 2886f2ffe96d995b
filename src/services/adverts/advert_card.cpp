/*
 * Shows a running advert as a card above the game and drives its clock. Present clones the card
 * and starts IEPlay, which holds the engine, redraws the countdown and plays the advert forward
 * frame by frame. The advert itself decides when it is over: the card leaves once it is no longer
 * the one on screen.
 */
#include "services/adverts/advert_card.h"

#include "app/language/language_manager.h"
#include "engine/core/format.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/resources/resources.h"
#include "engine/text/label.h"
#include "engine/ui/image.h"
#include "platform/online/adverts.h"

REGISTER_COMPONENT(AdvertCard);

void AdvertCard::Present(std::shared_ptr<platform::Advert> advert) {
    const auto card = Resources::Template("Services/Advert Card")->Clone()->Get<AdvertCard>();
    card->node->KeepAcrossScenes();
    // Set before the routine starts, because IEPlay reads the advert from its first step.
    card->advert = std::move(advert);
    card->Run(card->IEPlay());
}

void AdvertCard::Describe(Fields& fields) {
    fields("posters", posters)("bar", bar)("status", status)("rewardIcon", rewardIcon);
    fields("OnClickClose", &AdvertCard::OnClickClose);
}

// Only asks the advert to close. The loop in IEPlay then finds it off the screen and destroys the
// node.
void AdvertCard::OnClickClose() { advert->Close(); }

Routine AdvertCard::IEPlay() {
    // A revive is granted while the card is still up: the fight must not go on unseen.
    Engine::SetHeld(true);
    // Tied to the scope, so the hold is lifted however the routine ends, not just after the loop.
    const Finally release([] { Engine::SetHeld(false); });
    // The remainder keeps the index within the list: with 3 posters, advert 7 shows index 1. The
    // list must not be empty.
    posters.at(advert->Number() % posters.size())->SetActive(true);
    while (platform::Advert::OnScreen() == advert) {
        ShowCountdown();
        co_await NextFrame();
        // Real time, since the game under the card is held.
        advert->Play(Time::realDelta);
        if (Input::WasPressed(Key::Escape)) OnClickClose();
    }
    node->Destroy();
}

// Seconds are rounded up, so 4.2 left reads as 5. The bar fills as time runs out: 7.5 left of 30
// gives 0.75. A rewarded advert changes its text once nothing is left.
void AdvertCard::ShowCountdown() {
    const float left = advert->SecondsLeft();
    const bool rewards = advert->Kind() == platform::AdvertKind::Rewarded;
    const char* key = !rewards   ? "txt_advert_ends_in"
                      : left > 0 ? "txt_advert_reward_in"
                                 : "txt_advert_rewarded";
    status->SetText(Format(language::LanguageManager::GetText(key), std::ceil(left)));
    bar->amount = 1 - left / advert->Length();
    rewardIcon->SetActive(rewards);
}
