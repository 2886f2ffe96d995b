/*
 * Runs the skill button for the fuselage in use. A cast goes through IEActive, which blocks the
 * button, sets off the skill and its shield, then waits for the short gap between charges or for
 * the cooldown. `chargesUsed` counts the casts since the last refill, and `isLoading` marks the
 * cooldown. SetFuselage resets both, and until it has been called a cast does nothing.
 */
#include "play/ship/fuselages/player_fuselage_skill.h"

#include <limits>

#include "app/events.h"
#include "data/data_spaceship.h"
#include "data/save/data_save_play.h"
#include "engine/text/label.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "play/run/game_play_manager.h"
#include "play/run/game_setup.h"
#include "play/ship/fuselages/fuselage.h"

namespace {

constexpr float betweenCharges = 0.6f;
constexpr float trialCooldown = 8;
constexpr float beginnerCooldown = 5;
constexpr int lastBeginnerStage = 1;
constexpr float autoCastPatience = 6;
constexpr float autoCastDelay = 1.5f;

bool IsTrial() { return GameSetup::GameMode == GameMode::Trial; }
bool IsSingleUse() { return GameChallengeSetup::IsHasMission(GameChallengeSetup::NoSkillRecharge); }

float Cooldown() {
    // Far longer than a run, so the skill does not come back. Tested first, so that it wins over
    // the trial and beginner times.
    if (IsSingleUse()) return std::numeric_limits<float>::max();
    if (IsTrial()) return trialCooldown;
    const bool isBeginner = DataSavePlay::StageTarget() <= lastBeginnerStage;
    return isBeginner ? beginnerCooldown : DataBalanceFuselage::Cooldown;
}

}  // namespace

void PlayerFuselageSkill::Describe(Fields& fields) {
    fields("btnSkill", btnSkill)("loadImages", loadImages)("fxFocusObjects", fxFocusObjects);
    fields("iconImage", iconImage)("textCharges", textCharges);
}

void PlayerFuselageSkill::OnEnable() {
    btnSkill->node->SetActive(false);
    Events::Listen(EventID::OnActiveSkillButton, this, [this] {
        btnSkill->node->SetActive(true);
        btnSkill->interactable = true;
    });
}

void PlayerFuselageSkill::SetFuselage(const Ref<Fuselage>& value) {
    // A cooldown left from the last fuselage would go on writing the fill and would ready the
    // button at its end.
    StopRoutines();
    fuselage = value;
    chargesUsed = 0;
    isLoading = false;
    iconImage->SetSprite(DataSpaceship::SkillIcon(fuselage->id));
    UpdateChargesLabel();
    SetFill(0);
    SetReady(true);
    if (IsTrial()) Run(IEAutoCastFirstSkillOnTrial());
}

void PlayerFuselageSkill::SetActiveButton(bool isActive) {
    // IEActive readies the button itself when the cooldown ends; a call let through before that
    // would open it early.
    if (!isLoading) SetReady(isActive);
}

Routine PlayerFuselageSkill::IEActive() {
    if (!fuselage) co_return;
    // Blocked before the skill starts, because OnActiveByUI does not check for a cast under way.
    SetReady(false);
    fuselage->OnActiveSkill();
    if (const float shield = fuselage->SkillShieldDuration(); shield > 0) {
        // Started beside this routine and not awaited, so the wait for the next charge runs while
        // the shield holds.
        Run(IEActiveShield(shield));
    }

    ++chargesUsed;
    // With 2 charges, the first cast waits 0.6 s and leaves one; the second refills the count and
    // waits for the cooldown.
    if (chargesUsed < Charges()) {
        co_await Seconds(betweenCharges);
    } else {
        chargesUsed = 0;
        co_await IECooldown();
    }
    SetReady(true);
    UpdateChargesLabel();
}

Routine PlayerFuselageSkill::IECooldown() {
    const float cooldown = Cooldown();
    isLoading = true;
    UpdateChargesLabel();
    for (float time = 0; time < cooldown; time += Time::Delta()) {
        // Empties as time passes: 2 s into a cooldown of 8 s the fill is 0.75.
        SetFill(1 - time / cooldown);
        co_await NextFrame();
    }
    // The last pass of the loop stops short of empty, so the fill is cleared here.
    SetFill(0);
    isLoading = false;
}

Routine PlayerFuselageSkill::IEActiveShield(float duration) {
    const auto rules = GamePlayManager::Instance();
    rules->SetActiveSkillButton(false);
    rules->SetActiveProtectiveShield(duration);
    // The button is held off for as long as the shield lasts, even if another charge is ready
    // sooner.
    co_await Seconds(duration);
    rules->SetActiveSkillButton(true);
}

Routine PlayerFuselageSkill::IEAutoCastFirstSkillOnTrial() {
    for (float waited = 0; !btnSkill->node->IsShown() || !btnSkill->interactable;
         waited += Time::Delta()) {
        // Gives up after 6 s if the button has not become shown and usable, and leaves the cast to
        // the player.
        if (waited >= autoCastPatience) co_return;
        co_await NextFrame();
    }
    co_await Seconds(autoCastDelay);
    // Checked again, since the player may have cast during the delay.
    if (btnSkill->interactable && !isLoading) OnActiveByUI();
}

int PlayerFuselageSkill::Charges() const {
    // One charge whatever the rank, so the first cast leads straight to the cooldown.
    return IsSingleUse() ? 1 : DataBalanceFuselage::GetSkillCharges(fuselage->Rank());
}

void PlayerFuselageSkill::SetReady(bool ready) {
    btnSkill->interactable = ready;
    for (const auto& focus : fxFocusObjects) focus->SetActive(ready);
}

void PlayerFuselageSkill::SetFill(float amount) {
    for (const auto& image : loadImages) image->amount = amount;
}

void PlayerFuselageSkill::UpdateChargesLabel() {
    // Hidden when there is just one charge, and during the cooldown, when the count has already
    // been refilled but cannot be used.
    textCharges->node->Parent()->SetActive(Charges() > 1 && !isLoading);
    textCharges->SetText(std::to_string(Charges() - chargesUsed));
}

REGISTER_COMPONENT(PlayerFuselageSkill);
