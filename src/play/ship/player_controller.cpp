/*
 * Builds the ship from the chosen squadron once the game has started, then connects its parts
 * through signals. Setup goes from save to loadout to fuselage, and then to guns, drones, health
 * and shield; a missing fuselage ends it early. Wiring is done once, while the loadout can be
 * rebuilt later, so anything tied to a fuselage is connected again for each new body. The
 * controller also holds the active side: a switch flips it, moves the fire over at once and lets
 * the animation follow. Damage bonuses are kept here and read by the weapons through callbacks.
 */
#include "play/ship/player_controller.h"

#include "app/audio/audio_manager.h"
#include "app/events.h"
#include "app/pool/pooling_manager.h"
#include "data/drone_wing_state.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_play.h"
#include "engine/animation/skeleton.h"
#include "play/projectiles/bullet.h"
#include "play/projectiles/energy_shockwave.h"
#include "play/run/game_manager.h"
#include "play/run/game_setup.h"
#include "play/run/items/item_manager.h"
#include "play/ship/fuselages/fuselage.h"
#include "play/ship/fuselages/player_fuselage_skill.h"
#include "play/ship/player_attack.h"
#include "play/ship/player_collider.h"
#include "play/ship/player_health.h"
#include "play/ship/player_item_timer.h"
#include "play/ship/player_movement.h"
#include "play/ship/player_pickups.h"
#include "play/ship/player_power_up.h"
#include "play/ship/player_shield.h"
#include "play/ship/player_supply.h"
#include "play/weapons/drones/drone_controller.h"

// Last stand, death and revive are in player_controller_life.cpp.

namespace {

constexpr int switchEffectId = 90001;
constexpr int clearEnemiesWaveId = 91004;
/// Beginners' games never fall asleep.
constexpr int firstStageWithSleep = 6;
constexpr int lastTestFuselage = 99;

// An iTest of 3 flies fuselage id 2 with the saved weapons. Above 99 the saved fuselage stays, and
// item iTest - 1 goes on both sides of its own kind while the other two kinds are left empty.
Loadout WithTestOverride(Loadout loadout, int iTest) {
    if (iTest < 0) return loadout;
    if (iTest <= lastTestFuselage) {
        loadout.idSpaceship = iTest - 1;
        return loadout;
    }
    const auto pairOf = [iTest](TypeEquipment kind) {
        return KindOfItem(iTest) == kind ? WeaponPair::Of(iTest - 1, iTest - 1) : WeaponPair{};
    };
    using enum TypeEquipment;
    return {loadout.idSpaceship, pairOf(MainGun), pairOf(Cannon), pairOf(Drone)};
}

}  // namespace

void PlayerController::Describe(Fields& fields) {
    fields("parentSpaceship", parentSpaceship)("trappings", trappings);
    fields("btnTransform", btnTransform)("droneController", droneController);
    fields("bulletLayer", bulletLayer)("reviveShieldStunDuration", reviveShieldStunDuration);
}

void PlayerController::Wake() {
    playerAttack = node->Get<PlayerAttack>();
    playerMovement = node->Get<PlayerMovement>();
    powerUp = node->Get<PlayerPowerUp>();
    itemTimer = node->Get<PlayerItemTimer>();
    playerHealth = node->Get<PlayerHealth>();
    playerFuselageSkill = node->Get<PlayerFuselageSkill>();
    playerShield = node->Get<PlayerShield>();
    playerSupply = node->Get<PlayerSupply>();
    playerPickups = node->Get<PlayerPickups>();
}

Routine PlayerController::IEStart() {
    while (!GameManager::Instance()->isStarted) co_await NextFrame();
    Init(false);
}

void PlayerController::Init(bool igroneCheck) {
    SetupSquadron(igroneCheck);
    // Setup comes first because wiring sends the power level to guns that must already be mounted.
    // The flag keeps a repeated call from adding the listeners again.
    if (!std::exchange(isInit, true)) Wire();
}

void PlayerController::Wire() {
    // Hands over the points already held, as the handler is added only afterwards.
    playerAttack->PowerUp(powerUp->powerPoint);
    powerUp->onPowerUp.Add(playerAttack.Get(), &PlayerAttack::PowerUp);
    itemTimer->onSuperPowerUp.Add(playerAttack.Get(), &PlayerAttack::OnSuperPowerUp);
    itemTimer->onSuperPowerUpDrone.Add(this, &PlayerController::OnSuperPowerUpDrone);
    itemTimer->onX2Drone.Add(this, &PlayerController::OnX2Drone);
    playerMovement->onTransformTypes.Add(this, [this] { OnTransformTypes(false); });
    playerMovement->onSleep.Add(this, &PlayerController::OnSleep);

    // The parts initialize before the health handlers below are added, so health set during that
    // step does not reach the last stand check.
    for (const auto& part : node->GetAllInChildren<IInit>(Search::All)) part->Initialize();
    playerHealth->onDeath.Add(this, [this](BaseHealth&) { OnDeath(); });
    playerHealth->onHpChanged.Add(this, [this](BaseHealth&) { CheckLastStand(); });
    playerHealth->onLastStandCheck = [this] { return TryUseLastStandOnLethalHit(); };
    // The player may come back with another squadron slot. The same slot keeps its build and goes
    // straight to the revive.
    Events::Listen(EventID::OnReborn, this, [this] {
        SetupSquadron(false);
        Reborning();
    });
}

// A trial rebuilds on every call, since the slot check is only for saved squadrons. Otherwise the
// slot is remembered before building, so asking for it again is skipped unless the check is
// ignored.
void PlayerController::SetupSquadron(bool igroneCheck) {
    const bool isTrial = GameSetup::GameMode == GameMode::Trial;
    if (!isTrial) {
        if (idSquadron == GameSetup::idSquadron && !igroneCheck) return;
        idSquadron = GameSetup::idSquadron;
    }
    const SaveSquadron squadron =
        isTrial ? GameTrialSetup::saveSquadron : DataSaveEquipments::GetSaveSquadron(idSquadron);
    const Loadout loadout = WithTestOverride(Loadout::Of(squadron), iTest);
    if (!BuildFuselage(loadout.idSpaceship)) return;

    const auto items = ItemManager::Instance();
    // These flags are only ever raised here: changing to a squadron without drones does not take
    // back an earlier true.
    items->isHasDrone |= loadout.drones.HasAny();
    items->isHasCannon |= loadout.cannons.HasAny();
    // Uses the saved ship id and not the loadout's, so a test fuselage changes the body but not
    // the id that weapons and health work with.
    const GunSetupData setup = WeaponSetup(squadron.idSpaceship);
    playerAttack->Init(loadout.mainGuns, loadout.cannons, setup);
    droneController->Init(setup.id, loadout.drones.templates, setup.increaseDroneDamage);
    playerHealth->spaceshipId = squadron.idSpaceship;
    playerHealth->allDroneIds = loadout.drones.ids;
    playerShield->SetShieldRotate(0);
}

// Replaces the body and connects it anew, because the signals and the hit-box belong to the
// fuselage that was just destroyed. False means that nothing was mounted.
bool PlayerController::BuildFuselage(int idSpaceship) {
    if (fuselage) fuselage->node->DestroyNow();
    const Ref<Node> body = MountFuselage(idSpaceship, parentSpaceship, node);
    if (!body) return false;

    fuselage = body->Get<Fuselage>();
    // A rebuild in mid-game has to show the side that is already active.
    fuselage->HoldForm(isRightType);
    fuselage->skeleton->onEvent.Add(this, &PlayerController::OnSkeletonEvent);
    fuselage->StartAttack();
    playerFuselageSkill->SetFuselage(fuselage);

    const auto hitBox = body->Get<PlayerCollider>();
    hitBox->playerShield = playerShield;
    hitBox->onCollectItems.Add(playerPickups.Get(), &PlayerPickups::OnCollectItems);
    hitBox->onHitEnemy.Add(this,
                           [this](float damage) { playerHealth->TakeDamage({damage}, false); });
    return true;
}

// The bonuses are passed as functions, not numbers, so a supply or timer that changes them later
// also affects weapons already mounted. The fire gate is missing here because PlayerAttack adds
// its own.
GunSetupData PlayerController::WeaponSetup(int idSpaceship) {
    const Ref self(this);
    return {
        .id = idSpaceship,
        .increaseMainGunDamage = [self] { return self->GetIncMainGunDamage(); },
        .increaseCannonDamage = [self] { return self->GetIncCannonDamage(); },
        .increaseDroneDamage = [self] { return self->GetIncDroneDamage(); },
        .cannonsMultipleShot = [self] { return self->GetMultiCannon(); },
    };
}

// Numbers start at 1: number 1 is the main gun with index 0, and 0 or less leaves that side empty.
// The switch to the right ignores the player's lock, but not a switch in progress. Other slot
// values never switch back to the left.
void PlayerController::UpdateMainGun(std::array<int, 2> idMainGuns, int indexSlot) {
    const auto itemOf = [](int number) {
        return number > 0 ? ItemId(TypeEquipment::MainGun, number - 1) : noItem;
    };
    WeaponPair guns = WeaponPair::Of(itemOf(idMainGuns[0]), itemOf(idMainGuns[1]));
    // Without ranks, both guns run at the plain power level.
    guns.ranks = {};
    playerAttack->Init(guns, {.id = DataSaveEquipments::IdSpaceship(0)});
    if (indexSlot == 1 && !isRightType) OnTransformTypes(true);
}

// Shares are added, not multiplied: 0.2 from supply and 0.1 from drones give 0.3. The drone ids
// are those stored by the last squadron setup.
float PlayerController::GetIncMainGunDamage() const {
    return addDmgMainGunBySupply +
           DroneSupport(playerHealth->allDroneIds, DroneSupportType::IncreaseSpaceshipDamage);
}

int PlayerController::GetMultiCannon() const { return playerAttack->cannonsMultipleShot; }

// Sets fixed values instead of adding to them, so a second activation does not stack and one end
// restores both. The bonus of 1 is added to the supply's share: 0.5 becomes 1.5.
void PlayerController::OnSuperPowerUpDrone(bool active) {
    superDroneDamageBonus = active ? 1 : 0;
    DroneWingState::FireRateMultiplier = active ? 2 : 1;
}

void PlayerController::OnX2Drone(bool active) {
    active ? droneController->DoubleDrones() : droneController->SingleDrones();
}

// Waking always gets through, since a false request stays false. Falling asleep also needs a ship
// that is not reviving and a stage target of at least 6.
void PlayerController::OnSleep(bool asleep) {
    playerMovement->SetSleepStatus(asleep && !reborning &&
                                   DataSavePlay::StageTarget() >= firstStageWithSleep);
}

// The flag outlasts this call, so that a revive ending later does not make the ship touchable
// again.
void PlayerController::SetVictory() {
    isVictorious = true;
    if (fuselage) fuselage->SetTouchable(false);
}

void PlayerController::SetAnimationState(const std::string& anim, bool loop) {
    if (fuselage) fuselage->skeleton->Play(anim, loop);
}

// A running switch blocks even callers that ignore the lock. The side and the fire change at once,
// and the callback does not wait for the animation to finish.
void PlayerController::OnTransformTypes(bool igroneLock) {
    if (transforming || (isLockTransform && !igroneLock)) return;
    isRightType = !isRightType;
    playerAttack->TransformTypes(isRightType);
    Run(TransformTypes());
    if (transformCallback) transformCallback(isRightType);
}

Routine PlayerController::TransformTypes() {
    const auto game = GameManager::Instance();
    // The side has already changed by now, so leaving here only skips the sound, the animation and
    // the wait.
    if (!fuselage || game->isLockAnimState) co_return;

    transforming = true;
    btnTransform->SetActive(false);
    PlayTransformSound();
    // The animation's own length sets how long further switches are refused and the button stays
    // hidden.
    co_await Seconds(fuselage->PlayTransform(isRightType, game->isTutTransform));
    btnTransform->SetActive(true);
    transforming = false;
}

void PlayerController::OnSkeletonEvent(const std::string& event) {
    if (event == "EffectTransform") EffectTransform();
    if (event == "PlayTransformSound") PlayTransformSound();
    if (event == "ClearEnemies") ClearEnemies();
}

void PlayerController::PlayTransformSound() {
    Oru::AudioManager::PlayOneShot(TypeAudioSource::SoundEffects, AllClipName::Sfx_Transform1);
}

void PlayerController::ClearEnemies() {
    Energy_Shockwave::Burst(clearEnemiesWaveId, parentSpaceship->Position(),
                            {.layers = bulletLayer});
}

void PlayerController::EffectTransform() {
    // The effect is taken from the pool once and then kept on the ship. If the pool gives nothing,
    // the next switch tries again.
    if (!fxChangePlayer) {
        fxChangePlayer = PoolingManager::GetObject(switchEffectId, parentSpaceship->Position());
        if (!fxChangePlayer) return;
        fxChangePlayer->SetParent(parentSpaceship);
    }
    fxChangePlayer->SetActive(true);
    // Restarting through one handle keeps two quick switches from running two clearing loops.
    if (isClearBulletWhenTransform) Restart(clearing, IEClearBulletsInTransform());
}

Routine PlayerController::IEClearBulletsInTransform() {
    while (fxChangePlayer->IsShown()) {
        const Vec2 center = fxChangePlayer->Position();
        // Measured again each frame, so the cleared circle follows the effect as its first child
        // moves. A child 3 across and 4 up from the center gives a radius of 5.
        const float radius = Distance(center, fxChangePlayer->Child(0)->Position());
        RevokeEnemyBulletsWithin(center, radius, bulletLayer);
        co_await NextFrame();
    }
}

REGISTER_COMPONENT(PlayerController);
