/*
 * Shows the ship of each squadron on its pad and decides where a tap on a pad leads. Refresh gives
 * each pad its position as the slot, and FuselageOnPad picks the ship to show. OnClickSlotSquadron
 * opens the equipment board for an unlocked slot, offers the unlock when its conditions are met,
 * or else lists what is missing. CheckSquadron is a separate test of the first squadron for
 * callers that need it ready to fly. Slots count from 0 in the code and from 1 in the texts and
 * logs.
 */
#include "screens/flow/menu/home/home_squadrons.h"

#include <algorithm>

#include "app/language/language_manager.h"
#include "data/balance/equipment/data_balance_equipment.h"
#include "data/home_notices.h"
#include "data/resource_paths.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_tutorial.h"
#include "engine/animation/skeleton.h"
#include "engine/core/format.h"
#include "engine/render/effects/particle_system.h"
#include "engine/resources/resources.h"
#include "engine/text/label.h"
#include "screens/equipment/equipment_route.h"
#include "screens/flow/menu/home/home_hints.h"
#include "screens/flow/menu/home/popup_unlock_squadron.h"
#include "screens/flow/menu/map/chapter.h"
#include "services/analytics/game_analyser.h"
#include "ui/frame/board_ui_manager.h"
#include "ui/frame/intruction_object.h"
#include "ui/frame/popup_notice.h"

using language::LanguageManager::GetText;
using namespace DataBalanceEquipment;
using namespace DataSaveEquipments;

REGISTER_COMPONENT(HomeSquadrons, SquadronPad);

namespace {

/// Until then the locked second pad shows the ship that comes with it.
constexpr int lastStageOfPreview = 14;

// Id 0 is a real item, so the test is for negative ids, not for zero.
bool IsItem(int id) { return id >= 0; }

/// A side flies with a main gun and a cannon; its drone is optional.
bool IsArmed(const std::vector<int>& side) {
    // The size is tested first, so a short or empty list counts as unarmed and is not read past
    // its end.
    return side.size() >= 2 && IsItem(side[0]) && IsItem(side[1]);
}

int FuselageOnPad(int slot) {
    if (IsSquadronUnlocked(slot)) return IdSpaceship(slot);
    // Only the second pad has a preview: it still shows at stage target 14 and is gone at 15.
    const bool isPreview = slot == 1 && DataSavePlay::StageTarget() <= lastStageOfPreview;
    return isPreview ? FuselageIdForSquadron2 : noItem;
}

}  // namespace

void SquadronPad::Describe(Fields& fields) {
    fields("ship", ship)("textName", textName)("locked", locked)("vacant", vacant);
}

void SquadronPad::Refresh(int slot) {
    const int id = FuselageOnPad(slot);
    const bool isUnlocked = IsSquadronUnlocked(slot);
    // A pad is locked, vacant or carrying a ship. The preview is the one mix: locked, yet with a
    // ship, so vacant must test both conditions.
    locked->SetActive(!isUnlocked);
    vacant->SetActive(isUnlocked && !IsItem(id));
    // Without a ship the pad is named by its number: slot 1 gets the word for squadron followed by
    // 2.
    textName->SetText(IsItem(id) ? GetText(Format("txt_fuselage_name_{0}", id))
                                 : Format("{0} {1}", GetText("txt_squadron"), slot + 1));
    ship->node->SetActive(IsItem(id));
    // The figure's path is built from the id, so an empty pad must stop here.
    if (!IsItem(id)) return;
    ship->SetData(Resources::Template(ResourcePaths::FuselageFigure(id)));
    // White is set explicitly, so a pad that showed the darkened preview loses the tint once it is
    // unlocked.
    ship->color = Color::Rgb(isUnlocked ? 0xffffff : 0x66749c);
    ship->Play("IdleHome", true);
}

bool HomeSquadrons::IsQuickEquipPending() {
    // The ship itself does not count, only what the two sides carry. An empty list passes none_of,
    // while a single item on either side, even a drone, makes this false.
    return IsSquadronUnlocked(1) && std::ranges::none_of(GetLeftEquipments(1), IsItem) &&
           std::ranges::none_of(GetRightEquipments(1), IsItem);
}

void HomeSquadrons::Describe(Fields& fields) {
    fields("pads", pads)("hints", hints)("psFocusSquadron", psFocusSquadron);
    fields("popupForceEquipSquadron", popupForceEquipSquadron)("popupNoticeText", popupNoticeText);
    fields("popupUnlockSquadron", popupUnlockSquadron);
    fields("OnClickSlotSquadron", &HomeSquadrons::OnClickSlotSquadron);
}

void HomeSquadrons::Refresh() {
    // The order of the pads in the list is what gives them their slots.
    for (int slot = 0; const auto& pad : pads) pad->Refresh(slot++);
}

bool HomeSquadrons::CheckSquadron() {
    // Needs a ship and both sides armed. A gun on the left alone does not pass.
    if (IsItem(IdSpaceship(0)) && IsArmed(GetLeftEquipments(0)) && IsArmed(GetRightEquipments(0))) {
        return true;
    }
    GameAnalyser::LogLockedTap("squadron_not_equipped");
    // The second argument runs when the popup closes, so the particles that mark the squadron play
    // after it has gone and not beneath it.
    popupForceEquipSquadron->Setup({}, [this] { Run(IEFocusSquadron()); }, true);
    return false;
}

Routine HomeSquadrons::IEFocusSquadron() {
    co_await RealSeconds(0.1f);
    psFocusSquadron->Play();
}

void HomeSquadrons::OnClickSlotSquadron(int slot) {
    if (Chapter::IsUnlockingAny) return;
    IntructionObject::Hide();
    if (IsSquadronUnlocked(slot)) return OpenEquipment(slot);
    // A slot whose conditions are met gets the unlock popup, not the explanation. Its callback
    // redraws just this pad, and only after a real unlock; the second slot also gets the hand, as
    // it starts with nothing equipped.
    if (!IsCanUnlockSquadron(slot)) return ExplainLock(slot);
    popupUnlockSquadron->Setup(slot, [this, slot](bool isUnlocked) {
        if (!isUnlocked) return;
        if (slot == 1) hints->ShowSquadron2Hint();
        pads[slot]->Refresh(slot);
    });
}

void HomeSquadrons::OpenEquipment(int slot) {
    // Set before the switch, so that the equipment board can find the slot when it opens.
    EquipmentRoute::CurrentSlotSquadron = slot;
    // A blocked home board still lets a tap through where the tutorial wants one: at OpenSquadron
    // or while isDelayCheckSalePack is set. At Begin and PressPlay without that flag, the tap ends
    // here.
    const bool isAskedFor = DataSaveTutorial::IndexForceClickHome() == HomeHints::OpenSquadron ||
                            HomeNotices::isDelayCheckSalePack;
    if (HomeHints::IsBlockClick() && !isAskedFor) return;
    BoardUIManager::SwitchBoard(BoardNames::boardHome, BoardNames::boardEquipment);
}

void HomeSquadrons::ExplainLock(int slot) {
    // The conditions are tested independently, so the player sees all that are unmet in one
    // message. With 2 ships owned and 4 needed, for example, the second part ends in a red 2/4.
    std::string missing;
    if (const int stage = AllRequiredStageToUnlockSquadron[slot];
        DataSavePlay::StageTarget() < stage) {
        missing +=
            Format(GetText("txt_unlock_at_stage"), Format("<color=yellow>{0}</color>", stage));
    }
    if (const int needed = AllRequiredOwnedSpaceshipToUnlockSquadron[slot];
        GetCountOwnedSpaceship() < needed) {
        missing += Format("\n{0}\n<color=red>{1}/{2}</color>",
                          GetText("txt_required_owned_spaceship_to_unlock_squadron"),
                          GetCountOwnedSpaceship(), needed);
    }
    // Squadrons unlock in order. The test for slot 0 comes first because that slot has none before
    // it.
    if (slot > 0 && !IsSquadronUnlocked(slot - 1)) {
        missing += "\n" + GetText("txt_required_unlock_previous_squadron");
    }
    popupNoticeText->Setup(missing);
    GameAnalyser::LogLockedTap(Format("squadron_{0}", slot + 1));
}
