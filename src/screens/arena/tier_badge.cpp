/*
 * Shows a tier's emblem and animates the change from one tier to another. IEArrive shows the old
 * tier, fires a trigger and waits; OnTurn swaps in the new sprite, and the wait lasts until
 * OnOpenEnded is called.
 */
#include "screens/arena/tier_badge.h"

#include "app/language/language_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/ui/image.h"

namespace Arena {

REGISTER_COMPONENT(TierBadge);

std::string TierName(int rankIndex) {
    return language::LanguageManager::GetText(Format("txt_arena_level_name{0}", rankIndex));
}

void TierBadge::Describe(Fields& fields) {
    fields("icon", icon)("allIconSprites", allIconSprites);
    fields("OnTurn", &TierBadge::OnTurn)("OnOpenEnded", &TierBadge::OnOpenEnded);
}

void TierBadge::Show(int rankIndex) {
    const bool exists = rankIndex >= 0 && rankIndex < std::ssize(allIconSprites);
    node->SetActive(exists);
    if (exists) icon->SetSprite(allIconSprites[rankIndex]);
}

Routine TierBadge::IEArrive(int from, int to) {
    Show(from);
    arrivingAt = to;
    // Still true from an earlier arrival, it would end the wait at once if it were not cleared
    // first.
    hasArrived = false;
    node->Get<Animator>()->SetTrigger(to > from ? "RankUp" : to < from ? "RankDown" : "RankHold");
    while (!hasArrived) co_await NextFrame();
}

void TierBadge::OnTurn() { Show(arrivingAt); }

}  // namespace Arena
