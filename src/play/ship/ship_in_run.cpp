/*
 * Lets the run steer the ship through IRunShip alone: an order is passed to a component found
 * among the node's children at the moment of the call. No state is kept here, so flags and charges
 * live in those components. Attack orders reach the guns and the drones together, and victory
 * combines a lock, that stop and the controller's own ending.
 */
#include "play/run/run_ship.h"
#include "play/ship/fuselages/player_fuselage_skill.h"
#include "play/ship/player_attack.h"
#include "play/ship/player_controller.h"
#include "play/ship/player_health.h"
#include "play/ship/player_movement.h"
#include "play/ship/player_shield.h"
#include "play/ship/skills/player_skill.h"
#include "play/ship/skills/player_talent.h"
#include "play/weapons/drones/drone_controller.h"

/// Hands each of the run's orders to the part of the ship that carries it out.
class ShipInRun final : public Component, public IRunShip {
public:
    Ref<Node> Body() const override { return Part<PlayerMovement>().player; }
    Ref<BaseHealth> Health() const override { return Part<PlayerHealth>(); }

    // The guns and the drones are stopped and started separately, so an order given to one alone
    // would leave the other as it was.
    void SetAttacking(bool isAttacking) override {
        auto& attack = Part<PlayerAttack>();
        isAttacking ? attack.ResumeAttack() : attack.StopAttack();
        auto& wing = Part<DroneController>();
        isAttacking ? wing.StartAttack() : wing.StopAttack();
    }
    void SetMainGunCanAttack(bool canAttack) override {
        Part<PlayerAttack>().isMainGunCanAttack = canAttack;
    }
    void SetProtectiveShield(bool isUp) override {
        Part<PlayerShield>().SetIsHasProtectiveShield(isUp);
    }
    void SetVictory() override {
        // The lock is set before the attack is stopped, so there is no moment when it is stopped
        // but still unlocked.
        Part<PlayerAttack>().isLocked = true;
        SetAttacking(false);
        Part<PlayerController>().SetVictory();
    }

    void SetLockMovement(bool isLocked) override { Part<PlayerMovement>().isLocked = isLocked; }
    void SetLockTransform(bool isLocked) override {
        Part<PlayerController>().isLockTransform = isLocked;
    }
    void SetAutoChangeMainGun(bool isOn) override {
        Part<PlayerMovement>().isAutoChangeMainGun = isOn;
    }
    void ForceTransform() override { Part<PlayerMovement>().OnForceTransform(); }
    bool IsAsleep() const override { return Part<PlayerMovement>().IsAsleep(); }
    void WakeUp() override { Part<PlayerMovement>().SetSleepStatus(false); }

    void SetFuselageSkillButton(bool isActive) override {
        Part<PlayerFuselageSkill>().SetActiveButton(isActive);
    }
    void UseFuselageSkill() override { Part<PlayerFuselageSkill>().OnActiveByUI(); }
    void SetOverdriveButton(bool isActive) override {
        Part<PlayerSkill>().SetActiveButton(isActive);
    }
    void UseOverdrive() override { Part<PlayerSkill>().OnActiveByUI(); }
    void UseTalent() override { Part<PlayerTalent>().OnActiveTalentByUI(); }
    bool IsTalentAvailable() const override {
        return Part<PlayerTalent>().IsButtonTalentAvailable();
    }

private:
    template <class T>
    T& Part() const {
        // The result is dereferenced at once, so the ship's tree must contain a T for each order
        // that the run gives. Nothing is cached, so a replaced part is found on the next call.
        return *node->GetInChildren<T>();
    }
};

REGISTER_COMPONENT(ShipInRun);
