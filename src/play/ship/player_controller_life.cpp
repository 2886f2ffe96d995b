/*
 * Takes the ship through its last stand, death and revive. Low health or a lethal hit can trigger
 * the last stand, which shields the ship and clears bullets once. Death stops and hides the parts
 * but keeps them mounted, so the revive can show them again, fly the ship in from below and
 * restart its fire. The ship stays untouchable until a delayed call ends the grace time, and that
 * call also bursts the revive shield.
 */
#include "app/events.h"
#include "app/pool/pooling_manager.h"
#include "data/save/data_save_spaceship.h"
#include "engine/animation/skeleton.h"
#include "play/run/game_play_manager.h"
#include "play/run/game_timer.h"
#include "play/ship/enemy_bullets_in_view.h"
#include "play/ship/fuselages/fuselage.h"
#include "play/ship/player_attack.h"
#include "play/ship/player_controller.h"
#include "play/ship/player_health.h"
#include "play/ship/player_movement.h"
#include "play/ship/ship_blasts.h"
#include "play/weapons/drones/drone_controller.h"

namespace {

constexpr int explosionId = 91002;
constexpr int wreckId = 90302;

constexpr float reviveAlpha = 0.3f;
// The fly-in, measured from the view's bottom edge.
constexpr float flyInStart = -3;
// With the view's bottom at -10, the ship flies from -13 to -5. At speed 10 these 8 units take
// about 0.8 seconds.
constexpr float flyInEnd = 5;
constexpr float flyInSpeed = 10;
/// After the fly-in, before the ship can be hit again.
constexpr float graceTime = 2;

}  // namespace

// Runs on each health change. If the threshold share were 0.2, a ship that started with 100 would
// try at 20 or less.
void PlayerController::CheckLastStand() {
    const float threshold = DataBalanceFuselage::LastStandHealthThreshold * playerHealth->startHp;
    if (playerHealth->currentHp <= threshold) TryUseLastStandOnLethalHit();
}

// True tells the health code that the last stand was spent on this hit. It needs a ship that is
// still alive and of sufficient rank, and a revive does not renew it.
bool PlayerController::TryUseLastStandOnLethalHit() {
    if (usedLastStand || !playerHealth->IsAlive()) return false;
    const int rank = DataSaveSpaceship::GetRank(playerHealth->spaceshipId);
    if (!DataBalanceFuselage::IsHasLastStand(rank)) return false;
    ActiveLastStand();
    return true;
}

void PlayerController::ActiveLastStand() {
    // Marked first, so that nothing set off by the shield or the blast can trigger it again.
    usedLastStand = true;
    GamePlayManager::Instance()->SetActiveProtectiveShield(
        DataBalanceFuselage::LastStandShieldDuration);
    ShipBlasts::Quake(parentSpaceship->Position(), {bulletLayer});
    for (const auto& bullet : EnemyBulletsInView(bulletLayer)) RevokeEnemyBullet(*bullet);
}

void PlayerController::OnDeath() {
    if (fuselage) {
        fuselage->StopAttack();
        fuselage->node->SetActive(false);
    }
    trappings->alpha = 0;
    playerAttack->StopAttack();
    droneController->StopAttack();
    droneController->OnDeath();
    playerMovement->Stop();
    playerMovement->isFreeze = true;
    reborning = true;
    // Dying again within the grace time must not end the next revive early.
    CancelCalls("RebornDone");

    PoolingManager::Show(explosionId, parentSpaceship->Position());
    PoolingManager::Show(wreckId, parentSpaceship->Position());
    Events::Post(EventID::OnPlayerDie);
}

// The fuselage starts its attack here, while guns and drones wait for the end of the fly-in. Its
// touch is turned off only after it is active again.
void PlayerController::Reborning() {
    Time::SetScale(GameTimer::TimeSlowReborn);
    reborning = true;
    playerHealth->SetCurrentHealth(playerHealth->startHp);
    SetReviveShield(true);
    trappings->alpha = 1;
    if (fuselage) {
        fuselage->node->SetActive(true);
        fuselage->skeleton->SetAlpha(reviveAlpha);
        fuselage->StartAttack();
        fuselage->SetTouchable(false);
    }
    Run(IERespawn());
}

Routine PlayerController::IERespawn() {
    const Ref<Node> body = playerMovement->player;
    const float bottom = Camera::View().min.y;
    const Vec2 target{0, bottom + flyInEnd};
    body->SetPosition({0, bottom + flyInStart});
    while (body->Position() != target) {
        // Uses real time because the revive slows the game clock. The last step lands exactly on
        // the target, which the loop's comparison relies on.
        body->SetPosition(MoveTowards(body->Position(), target, flyInSpeed * Time::realDelta));
        co_await NextFrame();
    }

    // Passes the current side, so nothing switches: the call is there to restart the weapons
    // stopped at death.
    playerAttack->TransformTypes(isRightType);
    droneController->StartAttack();
    droneController->OnReborn();
    playerMovement->isFreeze = false;
    CancelCalls("RebornDone");
    CallAfter(graceTime, "RebornDone", [this] { RebornDone(); });
}

void PlayerController::RebornDone() {
    reborning = false;
    if (fuselage) {
        // A ship that won during its revive stays untouchable.
        fuselage->SetTouchable(!isVictorious);
        fuselage->skeleton->SetAlpha(1);
    }
    BurstReviveShield();
}

void PlayerController::SetReviveShield(bool on) {
    reviveShieldOn = on;
    GamePlayManager::Instance()->SetActiveReviveShield(on);
}

// The guard allows one stun for each raised shield, and the shield is lowered before the blast.
void PlayerController::BurstReviveShield() {
    if (!reviveShieldOn) return;
    SetReviveShield(false);
    ShipBlasts::Stun(parentSpaceship->Position(), reviveShieldStunDuration);
}
