#include "play/run/run_ship.h"
#include "play/ship/fuselages/player_fuselage_skill.h"
#include "play/ship/player_attack.h"
#include "play/ship/player_controller.h"
#include "play/ship/player_health.h"
#include "play/ship/player_movement.h"
#include "play/ship/player_shield.h"

/// Hands each of the run's orders to the part of the ship that carries it out.
class ShipInRun final : public Component, public IRunShip {
public:
    Ref<Node> Body() const override { return Part<PlayerMovement>().player; }
    Ref<BaseHealth> Health() const override { return Part<PlayerHealth>(); }

    void SetAttacking(bool isAttacking) override {
        auto& attack = Part<PlayerAttack>();
        isAttacking ? attack.ResumeAttack() : attack.StopAttack();
    }
    void SetMainGunCanAttack(bool canAttack) override {
        Part<PlayerAttack>().isMainGunCanAttack = canAttack;
    }
    void SetProtectiveShield(bool isUp) override {
        Part<PlayerShield>().SetIsHasProtectiveShield(isUp);
    }
    void SetVictory() override {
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
    void SetOverdriveButton(bool) override {}
    void UseOverdrive() override {}
    void UseTalent() override {}
    bool IsTalentAvailable() const override { return false; }

private:
    template <class T>
    T& Part() const {
        return *node->Get<T>();
    }
};

REGISTER_COMPONENT(ShipInRun);
