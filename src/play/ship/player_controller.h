#pragma once

#include <string>

#include "play/ship/loadout.h"

class DroneController;
class Fuselage;
class PlayerAttack;
class PlayerFuselageSkill;
class PlayerHealth;
class PlayerItemTimer;
class PlayerMovement;
class PlayerPickups;
class PlayerPowerUp;
class PlayerShield;
class PlayerSupply;
class Tint;

/// The root of the ship. It builds the loadout, wires the ship's parts to one another, and leads
/// the ship through its side switches, its death and its revive.
class PlayerController : public Component {
public:
    /// For developers: a fuselage's number (up to 99), or a weapon's catalogue id plus 1 to fly
    /// with that weapon alone. -1 in play.
    static inline int iTest = -1;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override { Run(IEStart()); }

    /// Builds the loadout, which is skipped for an unchanged squadron slot unless `igroneCheck`.
    /// The first call also wires the ship.
    void Init(bool igroneCheck);
    void SetupSquadron(bool igroneCheck);
    /// Swaps in bare main guns by template number, and shows the right side if `indexSlot` is 1.
    void UpdateMainGun(std::array<int, 2> idMainGuns, int indexSlot);

    void OnTransformTypes(bool igroneLock);
    void SetAnimationState(const std::string& anim, bool loop);
    /// From here on nothing touches the ship.
    void SetVictory();

    float GetIncMainGunDamage() const;
    float GetIncCannonDamage() const { return addDmgCannonBySupply; }
    float GetIncDroneDamage() const { return addDmgDroneBySupply + superDroneDamageBonus; }
    int GetMultiCannon() const;

    bool IsRightType() const { return isRightType; }
    bool IsReborning() const { return reborning; }
    bool IsVictorious() const { return isVictorious; }
    /// Empty until the loadout is built.
    const Ref<Fuselage>& GetFuselage() const { return fuselage; }

    /// Where the fuselage is mounted.
    Ref<Node> parentSpaceship;
    Ref<DroneController> droneController;
    Ref<PlayerAttack> playerAttack;
    Ref<PlayerMovement> playerMovement;
    Ref<PlayerPowerUp> powerUp;
    Ref<PlayerItemTimer> itemTimer;
    Ref<PlayerHealth> playerHealth;
    Ref<PlayerFuselageSkill> playerFuselageSkill;
    Ref<PlayerShield> playerShield;
    Ref<PlayerSupply> playerSupply;
    Ref<PlayerPickups> playerPickups;

    /// After each switch, with whether the right side is now active.
    std::function<void(bool)> transformCallback;
    /// Refuses the player's switches.
    bool isLockTransform = true;
    bool isClearBulletWhenTransform = false;
    float addDmgMainGunBySupply = 0;
    float addDmgCannonBySupply = 0;
    float addDmgDroneBySupply = 0;

private:
    Routine IEStart();
    void Wire();
    bool BuildFuselage(int idSpaceship);
    GunSetupData WeaponSetup(int idSpaceship);
    void OnSleep(bool asleep);
    void OnSuperPowerUpDrone(bool active);
    void OnX2Drone(bool active);

    Routine TransformTypes();
    /// The fuselage's animations call these three by event name.
    void OnSkeletonEvent(const std::string& event);
    void EffectTransform();
    Routine IEClearBulletsInTransform();
    void PlayTransformSound();
    /// A shockwave from the ship that ends the enemy bullets it reaches.
    void ClearEnemies();

    void CheckLastStand();
    bool TryUseLastStandOnLethalHit();
    void ActiveLastStand();
    void OnDeath();
    void Reborning();
    Routine IERespawn();
    void RebornDone();
    void SetReviveShield(bool on);
    void BurstReviveShield();

    /// What the ship wears besides its fuselage: unseen while it is dead, but still at work.
    Ref<Tint> trappings;
    /// Hidden while a switch runs.
    Ref<Node> btnTransform;
    LayerMask bulletLayer;
    float reviveShieldStunDuration = 3;

    Ref<Fuselage> fuselage;
    Ref<Node> fxChangePlayer;
    RoutineHandle clearing;
    int idSquadron = -1;
    float superDroneDamageBonus = 0;
    bool isInit = false;
    bool isRightType = false;
    bool transforming = false;
    bool usedLastStand = false;
    bool reborning = false;
    bool reviveShieldOn = false;
    bool isVictorious = false;
};
