/*
 * Turns a charge into a timed burst of beams. Start loads the charges; the button leads to
 * OnActiveByUI, which spends one and runs a routine that switches the beams on, waits, and
 * switches them off. Bonus charges live in the shared DataCollect, saved ones in the save data
 * with this run's allowance in pointCount. The button is reached through OverdriveButton, whose
 * null result makes the display code do nothing.
 */
#include "play/ship/skills/player_skill.h"

#include "app/events.h"
#include "data/balance/data_balance_features.h"
#include "data/balance/run/data_balance_overdrive.h"
#include "data/save/data_save_overdrive.h"
#include "engine/core/format.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "play/projectiles/sweep.h"
#include "play/run/data_collect.h"
#include "play/run/game_play_manager.h"
#include "play/run/game_setup.h"
#include "play/run/hud/run_hud.h"

REGISTER_COMPONENT(PlayerSkill);

namespace {

constexpr int trialCharges = 3;

/// Null where there is no HUD.
HudButton* OverdriveButton() {
    const auto run = GamePlayManager::Existing();
    return run && run->hud ? &run->hud->overdrive : nullptr;
}

void SetButtonUsable(bool isUsable) {
    HudButton* button = OverdriveButton();
    if (!button) return;
    button->button->interactable = isUsable;
    button->cover->SetActive(!isUsable);
}

float BeamDamage(int enemyId, float maxHealth) {
    using namespace DataBalanceOverdrive;
    // Takes the larger of a fixed minimum and a share of full health: with a minimum of 50 and a
    // share of 0.1, 300 health gives 50 and 2000 gives 200.
    return std::max(GetDamageMin(enemyId), maxHealth * GetDamagePercent(enemyId));
}

void OnImpact(const Ref<Node>& target) { HurtByRule(target, BeamDamage, false); }

}  // namespace

void PlayerSkill::Describe(Fields& fields) {
    fields("laserBeam", laserBeam)("allLasers", allLasers);
}

void PlayerSkill::Wake() {
    for (const auto& beam : allLasers) beam->impactCallback = OnImpact;
    Events::Listen(EventID::OnReborn, this, &PlayerSkill::ShowButton);
    Events::Listen(EventID::OnActiveOverdriveButton, this, &PlayerSkill::ShowButton);
}

void PlayerSkill::Start() {
    const bool isTrial = GameSetup::GameMode == GameMode::Trial;
    const int saved = DataSaveOverdrive::OverdriveNumber();
    DataCollect::Overdrive = isTrial ? trialCharges : 0;
    // The run may use no more than the cap: with 10 saved and a cap of 3, pointCount is 3. A trial
    // gets 0, so it never touches the saved charges.
    pointCount = isTrial ? 0 : std::min(DataBalanceOverdrive::OverdriveMaxCount, saved);
    UpdateNumber();
}

void PlayerSkill::ShowButton() {
    HudButton* button = OverdriveButton();
    if (!button || !DataBalanceFeatures::IsUnlockOverdrive()) return;
    button->button->node->SetActive(true);
    SetButtonUsable(true);
    UpdateNumber();
}

void PlayerSkill::SetActiveButton(bool isActive) {
    if (!isActive || HasCharge()) SetButtonUsable(isActive);
}

void PlayerSkill::UpdateNumber() {
    HudButton* button = OverdriveButton();
    if (!button) return;
    const int bonus = DataCollect::Overdrive;
    button->count->SetText(bonus > 0 ? Format("{0}+<color=yellow>{1}</color>", pointCount, bonus)
                                     : Format("{0}", pointCount));
}

bool PlayerSkill::HasCharge() const { return pointCount > 0 || DataCollect::Overdrive > 0; }

void PlayerSkill::OnActiveByUI() {
    // Two overlapping routines would each call SetFiring(false), and the first to end would cut
    // the other short, so a press during the burst is refused before it costs a charge.
    if (!HasCharge() || isAttacking) return;
    SpendCharge();
    UpdateNumber();
    Run(IEActiveLaserBeam(DataBalanceOverdrive::GetDuration()));
}

void PlayerSkill::SpendCharge() {
    if (DataCollect::Overdrive > 0) {
        --DataCollect::Overdrive;
        return;
    }
    // The save and the run's allowance drop together. HasCharge must have been true, or pointCount
    // would fall below zero.
    DataSaveOverdrive::OverdriveNumber.Add(-1);
    --pointCount;
}

Routine PlayerSkill::IEActiveLaserBeam(float duration) {
    SetFiring(true);
    GamePlayManager::Instance()->SetActiveProtectiveShield(duration);
    co_await Seconds(duration);
    SetFiring(false);
}

void PlayerSkill::SetFiring(bool isFiring) {
    isAttacking = isFiring;
    laserBeam->SetActive(isFiring);
    const auto run = GamePlayManager::Instance();
    run->SetMainGunIsAttack(!isFiring);
    run->SetActiveFuselageSkillButton(!isFiring);
    run->SetActiveSkillButton(!isFiring);
}
