#pragma once

#include "engine/scene/node.h"

class BaseHealth;

/// All that the run asks of the player's ship, so that the rules need not know how it is built.
class IRunShip {
public:
    /// The part that moves.
    virtual Ref<Node> Body() const = 0;
    virtual Ref<BaseHealth> Health() const = 0;

    virtual void SetAttacking(bool isAttacking) = 0;
    virtual void SetMainGunCanAttack(bool canAttack) = 0;
    virtual void SetProtectiveShield(bool isUp) = 0;
    /// For good: it holds its fire and nothing can touch it.
    virtual void SetVictory() = 0;

    virtual void SetLockMovement(bool isLocked) = 0;
    virtual void SetLockTransform(bool isLocked) = 0;
    virtual void SetAutoChangeMainGun(bool isOn) = 0;
    virtual void ForceTransform() = 0;
    /// The player has let go for so long that time is running down.
    virtual bool IsAsleep() const = 0;
    virtual void WakeUp() = 0;

    virtual void SetOverdriveButton(bool isActive) = 0;
    virtual void SetFuselageSkillButton(bool isActive) = 0;
    virtual void UseOverdrive() = 0;
    virtual void UseFuselageSkill() = 0;
    virtual void UseTalent() = 0;
    virtual bool IsTalentAvailable() const = 0;

protected:
    ~IRunShip() = default;
};
