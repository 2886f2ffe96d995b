/*
 * Draws the XP within one node of the progress path as a slider, a text and a reward icon, in two
 * variants. Both set the slider to the node's range first and then put an XP value on it. The
 * first wakes on `OnCheckXP`, counts from the saved mark `XPSaveChecker` up to the present XP and
 * then moves the mark. The second redraws in place on the same event, without reading or moving
 * that mark.
 */
#include "screens/rewards/path/xp_bar.h"

#include "app/events.h"
#include "data/balance/rewards/data_balance_progress_path.h"
#include "data/data_common.h"
#include "data/save/data_save_progress_path.h"
#include "engine/animation/animator.h"
#include "engine/text/label.h"
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "screens/rewards/reward_views.h"

using namespace DataBalanceProgressPath;
using namespace DataSaveProgressPath;

// Node thresholds are running totals, so a node begins where the one before it ends, and node 0
// begins at zero.
int XPBar::StartOf(int pathNode) { return pathNode > 0 ? GetNodeXP(pathNode - 1) : 0; }

void XPBar::Describe(Fields& fields) {
    fields("sliderXP", sliderXP)("textProgress", textProgress)("imageReward", imageReward);
    fields("numberFormat", numberFormat);
}

void XPBar::ShowNode(int pathNode) {
    sliderXP->SetRange(StartOf(pathNode), GetNodeXP(pathNode));
    imageReward->SetSprite(DataCommon::GetGiftIconSprite(GetDataNoteGift(pathNode).front()));
}

// Needs `ShowNode` first, as the text takes the node's end from the slider's maximum.
void XPBar::ShowXP(float xp) {
    sliderXP->SetValue(xp);
    textProgress->SetText(ToText(static_cast<int64_t>(xp), numberFormat) + "/" +
                          ToText(static_cast<int>(sliderXP->Max()), numberFormat));
}

namespace {

/// Drops in when XP was gained, counts it up and leaves again. It credits nothing.
class XPChecker : public XPBar {
public:
    void Describe(Fields& fields) override {
        XPBar::Describe(fields);
        fields("canvasGroup", canvasGroup)("animator", animator);
    }

    void Wake() override {
        Events::Listen(EventID::OnCheckXP, this, [this] {
            if (IsLive()) Restart(running, IERunXP());
        });
    }

    void OnEnable() override { canvasGroup->alpha = 0; }

private:
    Routine IERunXP() {
        constexpr int mostSteps = 24;
        const int pathNode = NodeNearest();
        // The mark may lie before this node. With a node from 100 to 250, a mark of 80 and 180 XP,
        // the count runs from 100 to 180.
        const int from = std::max(XPSaveChecker(), StartOf(pathNode));
        const int to = std::min(XP(), GetNodeXP(pathNode));
        if (from < to) {
            ShowNode(pathNode);
            ShowXP(from);
            animator->SetTrigger("Active");
            co_await RewardViews::IEFade(canvasGroup, 1);
            co_await RealSeconds(0.5f);
            // A gain of 5 takes 5 steps of one; a gain of 100 takes 24, the first showing 4 more,
            // and the last lands exactly on `to`.
            const int steps = std::min(to - from, mostSteps);
            for (int step = 1; step <= steps; ++step) {
                const int shown = from + (to - from) * step / steps;
                ShowXP(shown);
                co_await RealSeconds(0.01f);
            }
            // Stored only after the count, so a run cut short during it starts again from the old
            // mark.
            XPSaveChecker.Set(to);
            co_await RealSeconds(1);
        }
        // Also reached when nothing was gained, which hides a bar that an interrupted run left
        // showing.
        co_await RewardViews::IEFade(canvasGroup, 0);
    }

    Ref<Group> canvasGroup;
    Ref<Animator> animator;
    RoutineHandle running;
};

/// A still bar of the XP towards the next node.
class XPChecker1 : public XPBar {
public:
    void Wake() override { Events::Listen(EventID::OnCheckXP, this, &XPChecker1::Refresh); }
    void OnEnable() override { Refresh(); }

private:
    void Refresh() {
        ShowNode(NodeTarget());
        ShowXP(XP());
    }
};

}  // namespace

REGISTER_COMPONENT(XPChecker, XPChecker1);
