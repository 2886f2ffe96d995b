/*
 * Lays out the tiers, draws the line down to the player's level and keeps a preview of the next
 * milestone. Setup places everything at once, while IEFocusScrollRect glides there after the level
 * has changed. Both take their goal from ReachedLength and FocusOffset. Update follows the scroll
 * offset in each frame and fills the preview again when the milestone changes.
 */
#include "screens/rewards/pass/pass_track.h"

#include <cmath>

#include "data/save/data_save_battle_pass.h"
#include "engine/animation/my_easy.h"
#include "engine/ui/box.h"
#include "engine/ui/scroll_view.h"
#include "screens/rewards/pass/pass_claims.h"
#include "screens/rewards/reward_views.h"

using PassClaims::ExtendedTier;

REGISTER_COMPONENT(PassTrack);

namespace {

constexpr int tiersPerMilestone = 10;

// Levels past the last tier all rest on the extended row, so the line cannot outgrow the rows.
int CurrentTier() { return Clamp(DataSaveBattlePass::BattlePassLevel(), 0, ExtendedTier()); }

}  // namespace

void PassTrack::Describe(Fields& fields) {
    fields("scrollRect", scrollRect)("parentItems", parentItems)("itemExtended", itemExtended);
    fields("lineUnlocked", lineUnlocked)("panelLocked", panelLocked);
    fields("itemDisplay", itemDisplay)("tabPreview", tabPreview);
}

void PassTrack::Setup(const Handler& onClickItem, ItemBattlePass::Handler onClickPreview) {
    onClickItemDisplay = std::move(onClickPreview);
    RewardViews::ShowChildren(*parentItems, ExtendedTier());
    for (int tier = 0; tier <= ExtendedTier(); ++tier)
        RowOf(tier).Setup(tier, std::bind_front(onClickItem, tier));
    // Forgets the milestone shown, so that the next Update fills the preview with the new handler.
    UpdateDisplay(-1);
    UpdateLine(ReachedLength());
    scrollRect->SetOffset(FocusOffset());
}

void PassTrack::Refresh(int tier) {
    RowOf(std::min(tier, ExtendedTier())).Refresh();
    // The preview may show the very tier that has changed.
    itemDisplay->Refresh();
}

ItemBattlePass& PassTrack::RowOf(int tier) const {
    return tier < ExtendedTier() ? *parentItems->Child(tier)->Get<ItemBattlePass>() : *itemExtended;
}

float PassTrack::ReachedLength() const {
    // The row of the current tier counts in full: with rows 100 high, level 4 gives 500. One row
    // is measured for all, so they must share a height.
    return Box::Of(*RowOf(0).node).Size().y * (CurrentTier() + 1);
}

void PassTrack::UpdateLine(float length) {
    lineUnlocked->SetHeight(length);
    panelLocked->SetHeight(std::max(0.f, scrollRect->Content().Size().y - length));
}

float PassTrack::FocusOffset() const {
    // Puts the end of the line in the middle of the view: a length of 500 in a view 800 high gives
    // an offset of 100. Near either end the scroll range limits it.
    return Clamp(ReachedLength() - Box::Of(*scrollRect->node).Size().y / 2, 0, scrollRect->Range());
}

Routine PassTrack::IEFocusScrollRect() {
    const float length = ReachedLength();
    const float offset = FocusOffset();
    scrollRect->Stop();
    for (float time = 0; std::abs(lineUnlocked->Size().y - length) > 0.5f;) {
        time += Time::realDelta;
        const float share = MyEasy::EasyLerp(std::min(time, 1.f), EaseType::easeOutSine);
        // Each step starts from the present height and the share grows with time, so the gap
        // closes ever faster, down to half a unit.
        UpdateLine(Lerp(lineUnlocked->Size().y, length, share));
        scrollRect->SetOffset(Lerp(scrollRect->Offset(), offset, share));
        co_await NextFrame();
    }
    // Closes that last gap, and also places the view when the line was already there and the loop
    // never ran.
    UpdateLine(length);
    scrollRect->SetOffset(offset);
}

// The preview shows the first milestone that has not yet come up into view.
void PassTrack::Update() {
    const float rowHeight = Box::Of(*RowOf(0).node).Size().y;
    const float viewEnd =
        scrollRect->Offset() + Box::Of(*scrollRect->node).Size().y - tabPreview->Size().y;
    // The preview covers the foot of the view, so its height is taken off first. With rows 100
    // high and viewEnd at 700, 7 rows have passed and the milestone is tier 9; from 950 on,
    // rounding gives 10 rows and the milestone is tier 19.
    const int rowsPassed = static_cast<int>(std::lround(std::max(0.f, viewEnd) / rowHeight));
    const int milestone = (rowsPassed / tiersPerMilestone + 1) * tiersPerMilestone - 1;
    const int wanted = milestone < ExtendedTier() ? milestone : -1;
    if (wanted != milestoneShown) UpdateDisplay(wanted);
}

void PassTrack::UpdateDisplay(int milestone) {
    milestoneShown = milestone;
    tabPreview->node->SetActive(milestone >= 0);
    if (milestone >= 0) itemDisplay->Setup(milestone, onClickItemDisplay);
}
