/*
 * Presents a season's result in two steps. Setup first writes the texts, gifts and effects in one
 * go, then IEReveal plays the entrance: the enlarged badge changes tier at the centre, travels to
 * its resting place, and the panel fades in after it. How `nextRank` compares with `rankIndex`
 * decides the wording, the effect and the badge's animation alike.
 */
#include "screens/arena/popup_summary_rank.h"

#include "app/language/language_manager.h"
#include "data/balance/run/data_balance_arena.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "engine/text/utf8.h"
#include "engine/ui/group.h"
#include "screens/arena/tier_badge.h"
#include "screens/rewards/reward_views.h"

using language::LanguageManager::GetText;

namespace Arena {

REGISTER_COMPONENT(PopupSummaryRank);

namespace {

struct Verdict {
    const char* title;
    const char* line;
    const char* placeColor;
};
constexpr Verdict promoted{"txt_arena_verygood", "txt_reward_rank_up", "green"};
constexpr Verdict demoted{"txt_arena_bad", "txt_reward_rank_down", "red"};
constexpr Verdict held{"txt_arena_good", "txt_reward_rank_stand", "green"};

constexpr float openingScale = 2;
constexpr float pauseSeconds = 0.5f;
constexpr int travelFrames = 18;
constexpr float panelFadePerSecond = 3;

}  // namespace

void PopupSummaryRank::Describe(Fields& fields) {
    Popup::Describe(fields);
    fields("panelPopup", panelPopup)("badge", badge)("parentRank", parentRank);
    fields("pointRank", pointRank)("fxRankUp", fxRankUp)("fxRankDown", fxRankDown);
    fields("textRankName", textRankName)("textRankCongratulations", textRankCongratulations);
    fields("textRankReached", textRankReached)("parentGifts", parentGifts);
}

void PopupSummaryRank::Setup(int rankIndex, int place, int nextRank) {
    Show();
    textRankName->SetText(TierName(nextRank));
    // The rewards belong to the tier that was played in, although the name above is that of the
    // new one.
    RewardViews::ShowGifts(*parentGifts, DataBalanceArena::GetRewards(rankIndex, place));
    ShowVerdict(rankIndex, place, nextRank);
    Restart(revealing, IEReveal(rankIndex, nextRank));
}

void PopupSummaryRank::ShowVerdict(int rankIndex, int place, int nextRank) {
    // A higher index is a better tier: from 3, a next rank of 4 is a promotion, 3 is held and 2 is
    // a demotion.
    const Verdict verdict = nextRank > rankIndex ? promoted : nextRank < rankIndex ? demoted : held;
    // A held tier shares the promotion's effect, so exactly one of the two nodes is active.
    fxRankUp->SetActive(nextRank >= rankIndex);
    fxRankDown->SetActive(nextRank < rankIndex);
    textRankCongratulations->SetText(GetText(verdict.title));
    textRankReached->SetText(Format(GetText(verdict.line),
                                    Format("<color={0}>#{1}</color>", verdict.placeColor, place),
                                    "<color=yellow>" + Utf8::ToUpper(TierName(nextRank))));
}

Routine PopupSummaryRank::IEReveal(int rankIndex, int nextRank) {
    const Vec2 centre = panelPopup->node->LocalPosition();
    // The captured references stay valid across the waits because the locals live in the
    // coroutine's frame.
    const auto placeBadge = [&](float share) {
        parentRank->SetLocalPosition(Lerp(centre, pointRank->LocalPosition(), share));
        parentRank->SetLocalScale(Lerp(openingScale, pointRank->LocalScale().x, share));
    };
    placeBadge(0);
    panelPopup->alpha = 0;
    panelPopup->interactable = false;
    co_await badge->IEArrive(rankIndex, nextRank);
    co_await RealSeconds(pauseSeconds);

    // Share 0 is already placed, so the count starts at 1 and ends on 18 / 18, exactly at
    // `pointRank`. The travel is counted in frames, not seconds: 0.3 s at 60 frames a second,
    // longer at a lower rate.
    for (int frame = 1; frame <= travelFrames; ++frame) {
        placeBadge(static_cast<float>(frame) / travelFrames);
        co_await NextFrame();
    }
    panelPopup->interactable = true;
    while (panelPopup->alpha < 1) {
        // At 3 per second the fade takes about a third of a second. MoveTowards stops at its
        // target, so alpha ends on exactly 1 and the loop with it.
        panelPopup->alpha = MoveTowards(panelPopup->alpha, 1, panelFadePerSecond * Time::realDelta);
        co_await NextFrame();
    }
}

}  // namespace Arena
