#pragma once

#include "engine/behaviour.h"
#include "play/run/object_interfaces.h"

/// The health of anything that can be hurt. It is empty until `Initialize`.
class BaseHealth : public Component,
                   public IHealth,
                   public IAlive,
                   public IDamageable,
                   public IInit {
public:
    void Describe(Fields& fields) override;

    void Initialize() override;
    void TakeDamage(const Damager& damager, bool ignoreInvincible) override;
    void DestroyObject() override;

    bool IsInactive() const override { return isInactive || !IsAlive() || !node->IsShown(); }
    bool IsAlive() const override { return currentHp > 0; }
    float GetStartHealth() const override { return startHp; }
    float GetCurrentHealth() const override { return currentHp; }
    /// From 0 to 1.
    float Share() const { return startHp > 0 ? currentHp / startHp : 0; }
    void SetCurrentHealth(float value) override;
    void GainHealthPercent(float percentPerMaxHp, float addOverTime, float addTime) override;
    void SetDeathEventCallBack(const Object* listener, std::function<void()> callback) override;

    /// Each hit-box tells this once a frame; one of them on screen keeps the owner active.
    void ReportOnScreen(bool isOnScreen);

    Signal<BaseHealth&> onHpChanged;
    Signal<BaseHealth&> onDeath;
    /// A life other than the last has emptied.
    Signal<BaseHealth&> onTransform;

    float startHp = 100;
    float currentHp = 0;
    /// 100 halves the damage taken; far below 0 it nearly doubles.
    float armor = 0;
    bool igroneDamageTaken = false;
    /// Off screen.
    bool isInactive = false;

protected:
    /// Sets `startHp`; here it stays the template's.
    virtual void SetStartHealthPoint() {}
    /// The health has just reached 0.
    virtual void OnEmptied() { onDeath(*this); }

private:
    Routine IEHealOverTime(float amount, float duration);

    /// Seconds after a hit in which only hits that ignore invincibility count.
    float invincibleTime = 0;
    /// Shown at low health.
    Ref<Node> weakWarning;
    float invincibleUntil = 0;
    int64_t lastFrameOnScreen = -1;
    RoutineHandle healing;
};
