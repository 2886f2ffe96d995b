/*
 * Fits a parent's children to a wanted number by cloning and hiding, and supplies coroutines for
 * polling and fading. ShowGifts needs ShowChildren to run first, since it then fills the cards by
 * index.
 */
#include "screens/rewards/reward_views.h"

#include "engine/core/format.h"
#include "engine/ui/button.h"
#include "engine/ui/group.h"
#include "ui/frame/gift_box.h"

namespace RewardViews {

void ShowChildren(Node& parent, int count) {
    // The first child is the template, so a count above zero needs a parent that has one. Going
    // from 2 children to 4 names the copies with the suffixes 2 and 3.
    while (parent.ChildCount() < count) {
        const std::string name = Format("{0} {1}", parent.Child(0)->name, parent.ChildCount());
        parent.Child(0)->Clone(&parent)->name = name;
    }
    for (int index = 0; index < parent.ChildCount(); ++index)
        parent.Child(index)->SetActive(index < count);
}

void ShowGifts(Node& parent, std::span<const Gift> gifts,
               const std::function<void(GiftBox&)>& onClick) {
    ShowChildren(parent, static_cast<int>(gifts.size()));
    for (int index = 0; index < std::ssize(gifts); ++index) {
        const Ref<GiftBox> card = parent.Child(index)->Get<GiftBox>();
        card->SetGift(gifts[index]);
        if (onClick)
            card->node->Get<Button>()->clicked.Set(&*card, [card, onClick] { onClick(*card); });
    }
}

Routine IEPoll(std::function<void()> refresh) {
    while (true) {
        refresh();
        co_await RealSeconds(0.2f);
    }
}

Routine IEFade(Ref<Group> group, float alpha) {
    constexpr float fadePerSecond = 6;
    while (group->alpha != alpha) {
        // A full fade takes about a sixth of a second; MoveTowards stops exactly on the target,
        // which the loop's exact comparison needs.
        group->alpha = MoveTowards(group->alpha, alpha, fadePerSecond * Time::realDelta);
        co_await NextFrame();
    }
}

}  // namespace RewardViews
