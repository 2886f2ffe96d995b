/*
 * Stands between the run and its ship: it turns events and button presses into orders, and holds
 * them back while the ship can't obey. Presses go through `TakesOrders`, and the two skills also
 * wait for `isLocking`, which an EMP sets for its duration. The protective shield has two
 * independent causes, a timer that `Update` runs down and the revive flag, and `ShowShield`
 * combines them. `GameStartedEvent` releases what the opening has locked.
 */
#include "play/run/game_play_manager.h"

#include "app/pool/object_pool.h"
#include "data/balance/data_balance_features.h"
#include "data/balance/run/data_balance_arena.h"
#include "data/balance/run/data_balance_items.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_talent.h"
#include "engine/core/random.h"
#include "engine/ui/button.h"
#include "play/projectiles/energy_shockwave.h"
#include "play/run/data_collect.h"
#include "play/run/game_session_tracker.h"
#include "play/run/game_setup.h"
#include "play/run/hud/run_hud.h"
#include "play/run/run_events.h"
#include "play/run/run_ship.h"

namespace {

constexpr float empLockTime = 3;
constexpr int supplyShockwaveId = 91014;

}  // namespace

void GamePlayManager::Describe(Fields& fields) {
    fields("hud", hud);
    fields("OnClickTransform", &GamePlayManager::OnClickTransform);
    fields("OnUseLaserBeam", &GamePlayManager::OnUseLaserBeam);
    fields("OnUseFuslageSkill", &GamePlayManager::OnUseFuslageSkill);
    fields("OnUseTalent", &GamePlayManager::OnUseTalent);
}

void GamePlayManager::Wake() {
    ship = node->GetInChildren<IRunShip>();
    Events::Listen(EventID::GameStartedEvent, this, &GamePlayManager::OnGameStarted);
    Events::Listen(EventID::OnEnemyDie, this, &GamePlayManager::OnEnemyDie);
    // A further pulse restarts the lock, so it ends three seconds after the latest one; the times
    // don't add up.
    Events::Listen(EventID::EMPAttack, this, [this] {
        if (TakesOrders()) Restart(locking, IELockAttack());
    });
}

void GamePlayManager::Update() {
    if (timedShieldLeft > 0) {
        // Stopping at exactly 0 makes the test below true on the one frame in which the time runs
        // out. After that the outer condition fails, and the ship isn't told again.
        timedShieldLeft = std::max(0.f, timedShieldLeft - Time::Delta());
        if (timedShieldLeft == 0) ShowShield();
    }
    if (hud) hud->talent.button->interactable = TakesOrders() && ship->IsTalentAvailable();
}

// Searches upwards from the given body, where `Wake` searches down from this node. Every order
// from here on goes to the ship found.
void GamePlayManager::RefreshPlayerReferences(const Ref<Node>& player) {
    ship = player->GetInParents<IRunShip>();
}

void GamePlayManager::OnGameStarted() {
    // A repeated event does nothing, so it can't undo a lock that was set later in the run.
    if (std::exchange(hasStarted, true)) return;
    SetLockMovement(false);
    if (ship) ship->SetLockTransform(false);
    ResumePlayerAttack();

    // On the very stage that unlocks a button, its lesson brings it in.
    using namespace DataBalanceFeatures;
    const int stage = DataSavePlay::StageTarget();
    if (IsUnlockSkill() && stage > StageUnlockSkill) Events::Post(EventID::OnActiveSkillButton);
    if (IsUnlockOverdrive() && stage > StageUnlockOverdrive) {
        Events::Post(EventID::OnActiveOverdriveButton);
    }
    if (!hud) return;
    hud->fxFocusFuselageSkill->SetActive(GameSetup::GameMode == GameMode::Trial);
    hud->talent.button->node->SetActive(DataSaveTalent::HasChargedTalent());
}

void GamePlayManager::OnEnemyDie(const Ref<Node>& enemy) {
    ++DataCollect::Kill;
    // An enemy without `IPooling` has no id to look up a score by: it counts as a kill but adds no
    // arena points.
    const Ref<IPooling> pooling = enemy->Get<IPooling>();
    if (pooling && GameSetup::GameMode == GameMode::Arena) {
        DataPlayArena::ArenaPoint += DataBalanceArena::GetArenaPlayScore(pooling->GetID());
    }
    CheckBurstShockWave(enemy->Position());
}

void GamePlayManager::CheckBurstShockWave(Vec2 position) {
    using namespace DataBalanceItems;
    // The rate is a percentage: at 15, a roll below 15 bursts, about 15 kills in 100. At level 0
    // no roll is made.
    if (lvShockWave <= 0 || gameRandom.Range(0.f, 100.f) >= GetShockwaveRate(lvShockWave)) return;
    const int level = lvShockWave;
    const ShareDamage damage{GetShockWaveDamageMin(level), GetShockWaveDamagePercent(level),
                             GetShockWaveDamageBossMin(level),
                             GetShockWaveDamageBossPercent(level)};
    Energy_Shockwave::Burst(supplyShockwaveId, position,
                            {.layers = Layer::Named("Enemy"), .share = damage},
                            GetShockwaveScale(level));
}

void GamePlayManager::SetActiveProtectiveShield(float seconds) {
    // Time is added to what is left: 3 seconds on top of 2 make 5.
    timedShieldLeft += seconds;
    ShowShield();
}

void GamePlayManager::SetActiveReviveShield(bool isActive) {
    isReviveShieldUp = isActive;
    ShowShield();
}

// Called after either cause changes. The shield drops only when both are gone, so a timer that
// runs out doesn't take away a revive shield.
void GamePlayManager::ShowShield() {
    if (ship) ship->SetProtectiveShield(timedShieldLeft > 0 || isReviveShieldUp);
}

Routine GamePlayManager::IELockAttack() {
    isLocking = true;
    // Clears the flag even if the routine is stopped during its wait. The lines after the wait
    // don't run then, which is why `SetShipInPlay` sets the side-switch lock itself.
    const Finally unlock([this] { isLocking = false; });
    ship->SetLockTransform(true);  // a side switch would start the guns again
    StopPlayerAttack();
    co_await Seconds(empLockTime);
    ship->SetLockTransform(false);
    // Asks `TakesOrders` again, since the ship's state may have changed in those three seconds.
    ResumePlayerAttack();
}

void GamePlayManager::SetShipInPlay(bool isInPlay) {
    // Comes first because both button setters combine their argument with it. While the ship is
    // out of play a request to show a button has no effect and isn't remembered; coming back into
    // play asks for both.
    isShipInPlay = isInPlay;
    SetActiveSkillButton(isInPlay);
    SetActiveFuselageSkillButton(isInPlay);
    // Stopped before the lock is set below, or the routine could later release a ship that is out
    // of play.
    locking.Stop();
    if (!ship) return;
    ship->SetLockTransform(!isInPlay);
    ship->WakeUp();
}

void GamePlayManager::SetMainGunIsAttack(bool canAttack) {
    if (ship) ship->SetMainGunCanAttack(canAttack);
}

void GamePlayManager::StopPlayerAttack() {
    if (ship) ship->SetAttacking(false);
}

// Ceasing fire needs only a ship, but opening it needs `TakesOrders`, which also has to rule out a
// missing ship: here and in the button handlers `ship` is used without a further test.
void GamePlayManager::ResumePlayerAttack() {
    if (TakesOrders()) ship->SetAttacking(true);
}

void GamePlayManager::SetLockMovement(bool isLocked) {
    if (ship) ship->SetLockMovement(isLocked);
}

void GamePlayManager::SetOnAutoChangeMainGun(bool isOn) {
    if (ship) ship->SetAutoChangeMainGun(isOn);
}

void GamePlayManager::SetActiveSkillButton(bool isActive) {
    if (ship) ship->SetOverdriveButton(isActive && isShipInPlay);
}

void GamePlayManager::SetActiveFuselageSkillButton(bool isActive) {
    if (ship) ship->SetFuselageSkillButton(isActive && isShipInPlay);
}

void GamePlayManager::OnClickTransform() {
    if (TakesOrders()) ship->ForceTransform();
}

void GamePlayManager::OnUseLaserBeam() {
    // Turned away before anything is recorded, so the flag and the tracker count only presses that
    // reach the ship.
    if (!TakesOrders() || isLocking) return;
    IsUsedOverdriveSkill = true;
    GameSessionTracker::OnSkillUsed(GameSessionTracker::Skill::Overdrive);
    ship->UseOverdrive();
}

void GamePlayManager::OnUseFuslageSkill() {
    if (!TakesOrders() || isLocking) return;
    IsUsedFuselageSkill = true;
    GameSessionTracker::OnSkillUsed(GameSessionTracker::Skill::Fuselage);
    // The highlight that `OnGameStarted` shows in a trial has done its work once the skill is
    // used.
    if (hud) hud->fxFocusFuselageSkill->SetActive(false);
    ship->UseFuselageSkill();
}

void GamePlayManager::OnUseTalent() {
    // Doesn't ask for `isLocking`, so a talent can still be used during an EMP lock.
    if (!TakesOrders()) return;
    GameSessionTracker::OnSkillUsed(GameSessionTracker::Skill::Talent);
    ship->UseTalent();
}

REGISTER_COMPONENT(GamePlayManager);
