/*
 * Plays the XP gained since the last run and credits each node it fills. XPSave is the mark of
 * what has been shown and GetXP the goal; the gap between them is the work to do. StartRunProgress
 * runs node after node until the gap is closed, then calls back. Gifts are saved as soon as a node
 * is full, before any popup, and ExpectWhatTheRunShows can prepare the pictures beforehand.
 */
#include "screens/rewards/path/progress_path_checker.h"

#include "app/audio/audio_manager.h"
#include "app/scenes/scene_prewarm.h"
#include "data/balance/rewards/data_balance_progress_path.h"
#include "data/data_common.h"
#include "data/data_gift_box.h"
#include "data/save/data_save_progress_path.h"
#include "engine/animation/animator.h"
#include "engine/ui/group.h"
#include "screens/equipment/cards/item_equipment.h"
#include "screens/equipment/cards/item_rows.h"
#include "screens/equipment/details/popup_new_equipment.h"
#include "screens/rewards/reward_views.h"
#include "services/analytics/game_analyser.h"

using namespace DataBalanceProgressPath;
using namespace DataSaveProgressPath;

REGISTER_COMPONENT(ProgressPathChecker);

// Capped at the last node, because a run never moves the mark beyond it: with that node at 5000, a
// player with 5200 XP counts as 5000. Without the cap the loop over the nodes would not end.
int ProgressPathChecker::GetXP() { return std::min(XP(), GetNodeXP(MaxNodeNumber() - 1)); }

bool ProgressPathChecker::HasProgressToRun() { return XPSave() < GetXP(); }

void ProgressPathChecker::Describe(Fields& fields) {
    XPBar::Describe(fields);
    fields("canvasGroup", canvasGroup)("animator", animator)("popupUnlockEquipment",
                                                             popupUnlockEquipment);
}

// Invisible and open to taps until the run fades it in, so it does not block what lies below.
void ProgressPathChecker::OnEnable() {
    canvasGroup->alpha = 0;
    canvasGroup->blocksTaps = false;
}

void ProgressPathChecker::ExpectWhatTheRunShows() {
    if (!HasProgressToRun()) return;
    ScenePrewarm::Expect(node);
    // Covers the nodes the run will enter, even those it will not fill: with 350 XP, a node that
    // starts at 300 is included and one that starts at 600 is not.
    for (int pathNode = NodeNearest(); pathNode < MaxNodeNumber() && StartOf(pathNode) < GetXP();
         ++pathNode) {
        const std::vector<Gift> gifts = GetDataNoteGift(pathNode);
        ScenePrewarm::Expect(DataCommon::GetGiftIconSprite(gifts.front()));
        for (const Gift& gift : gifts) {
            // Other gifts open no equipment popup, so they need none of its pictures.
            if (!gift.IsUnlock()) continue;
            const Equipment item = SavedRecord(gift.id);
            const auto [icon, border, type, rarity] = ItemEquipment::PicturesOf(item);
            for (const SpriteFrame* sprite : {icon, border, type, rarity})
                ScenePrewarm::Expect(sprite);
            popupUnlockEquipment->ExpectTextOf(item);
        }
    }
}

void ProgressPathChecker::StartRunProgress(std::function<void()> callback) {
    // Hidden first, so nothing stays on screen when there is nothing to run; the callback then
    // comes at once, within this call.
    node->SetActive(false);
    if (!HasProgressToRun()) return callback();
    popupUnlockEquipment->node->SetActive(false);
    node->SetActive(true);
    Restart(running, IEXPRunProgess(std::move(callback)));
}

Routine ProgressPathChecker::IEXPRunProgess(std::function<void()> callback) {
    // The old state is drawn before the fade, so the player sees the bar start where it last
    // stood.
    ShowNode(NodeNearest());
    ShowXP(XPSave());
    canvasGroup->blocksTaps = true;
    animator->SetTrigger("Active");
    // After the fade, each turn of the loop raises the mark to the node's end or to the goal and
    // then looks up the nearest node anew.
    co_await RewardViews::IEFade(canvasGroup, 1);
    while (HasProgressToRun()) co_await IERunToNode(NodeNearest());
    canvasGroup->blocksTaps = false;
    co_await RewardViews::IEFade(canvasGroup, 0);
    callback();
    node->SetActive(false);
}

Routine ProgressPathChecker::IERunToNode(int pathNode) {
    constexpr float framesPerNode = 60;
    const int upper = GetNodeXP(pathNode);
    // Stops at whichever comes first, the player's XP or the end of this node.
    const int to = std::min(GetXP(), upper);
    // A whole node takes 60 frames, but a step is at least 1 XP: a node 300 wide moves by 5 a
    // frame, one 30 wide by 1 and is done in 30.
    const float speed = std::max((upper - StartOf(pathNode)) / framesPerNode, 1.f);
    // A mark below the start of this node would draw the bar before its beginning.
    float shown = std::max(XPSave(), StartOf(pathNode));
    ShowNode(pathNode);
    ShowXP(shown);
    co_await RealSeconds(0.25f);
    while (shown < to) {
        shown = MoveTowards(shown, static_cast<float>(to), speed);
        ShowXP(shown);
        co_await NextFrame();
    }
    // The mark moves in the frame that credits the node, so that it is credited exactly once.
    XPSave.Set(to);
    // A node filled in part pays nothing; the mark stays inside it and the next run goes on from
    // there.
    if (to == upper) co_await IEClaimGifts(pathNode);
    co_await RealSeconds(0.1f);
}

Routine ProgressPathChecker::IEClaimGifts(int pathNode) {
    GameAnalyser::LogProgressNode(pathNode);
    const std::vector<Gift> gifts = GetDataNoteGift(pathNode);
    // Every gift is saved before the first wait, so leaving during a popup loses none, and the
    // popups below can read the saved records.
    for (const Gift& gift : gifts) DataGiftBox::SaveProgressPathGifts(gift);
    animator->SetTrigger("Reached");
    Oru::AudioManager::PlayOneShot(TypeAudioSource::UISoundEffects, AllClipName::Sfx_CollectCoin);
    // With two or more items to show, the popup is told to hide its way out, so that the later
    // ones still get their turn.
    const bool hasSeveralItems = std::ranges::count_if(gifts, &Gift::IsUnlock) > 1;
    for (const Gift& gift : gifts) {
        if (gift.IsUnlock()) co_await IEShowNewItem(gift.id, hasSeveralItems);
    }
}

Routine ProgressPathChecker::IEShowNewItem(int instanceId, bool hideGo) {
    popupUnlockEquipment->Setup(
        SavedRecord(instanceId), hideGo, [this] { node->SetActive(false); }, onClosePopupEquipment);
    while (popupUnlockEquipment->IsLive()) co_await NextFrame();
}
