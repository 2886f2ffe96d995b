#pragma once

#include "app/singleton.h"
#include "engine/behaviour.h"

class IRunShip;
class RunHud;

/// The rules of a run while it lasts: kills, shields, locks and the HUD's buttons. `RunOutcome`
/// ends it. Outside the Play scene `Instance` makes one that has no ship and does nothing.
class GamePlayManager final : public SingletonPersistent<GamePlayManager> {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;

    /// Finds the ship that `player` is a part of.
    void RefreshPlayerReferences(const Ref<Node>& player);
    Ref<IRunShip> Ship() const { return ship; }

    /// Raises the protective shield for that long, or keeps it up that much longer.
    void SetActiveProtectiveShield(float seconds);
    void SetActiveReviveShield(bool isActive);

    void SetMainGunIsAttack(bool canAttack);
    void StopPlayerAttack();
    void ResumePlayerAttack();
    void SetLockMovement(bool isLocked);
    void SetOnAutoChangeMainGun(bool isOn);
    /// The overdrive's button.
    void SetActiveSkillButton(bool isActive);
    void SetActiveFuselageSkillButton(bool isActive);
    /// While the ship is dead, and once the run has ended, it takes no orders.
    void SetShipInPlay(bool isInPlay);

    void OnClickTransform();
    void OnUseLaserBeam();
    void OnUseFuslageSkill();
    void OnUseTalent();

    /// With the shockwave supply, may set one off there.
    void CheckBurstShockWave(Vec2 position);

    Ref<RunHud> hud;
    int lvShockWave = 0;
    /// An EMP has silenced the ship.
    bool isLocking = false;
    bool IsUsedFuselageSkill = false;
    bool IsUsedOverdriveSkill = false;

private:
    void OnGameStarted();
    void OnEnemyDie(const Ref<Node>& enemy);
    Routine IELockAttack();
    void ShowShield();
    bool TakesOrders() const { return ship && isShipInPlay; }

    Ref<IRunShip> ship;
    bool hasStarted = false;
    bool isShipInPlay = true;
    float timedShieldLeft = 0;
    bool isReviveShieldUp = false;
    RoutineHandle locking;
};
