/*
 * Keeps a health value between 0 and `startHp` and tells listeners of its changes. Damage, healing
 * and outright destruction all pass through `SetCurrentHealth`, which clamps the value, updates
 * the warning and sends the signal. `TakeDamage` and `DestroyObject` then call `OnEmptied` if
 * nothing is left, which a derived class can override.
 */
#include "play/run/base_health.h"

namespace {

constexpr float weakShare = 0.3f;
constexpr float healTick = 0.1f;

// The two branches meet at armor 0, where damage is unchanged. A damage of 10 becomes 2.5 at armor
// 300 and 15 at armor -100.
float AfterArmor(float damage, float armor) {
    return armor >= 0 ? damage * (100 / (100 + armor)) : damage * (2 - 100 / (100 - armor));
}

}  // namespace

void BaseHealth::Describe(Fields& fields) {
    fields("startHp", startHp)("igroneDamageTaken", igroneDamageTaken);
    fields("invincibleTime", invincibleTime)("weakWarning", weakWarning);
}

void BaseHealth::Initialize() {
    // This comes first because `SetCurrentHealth` clamps to `startHp`.
    SetStartHealthPoint();
    armor = 0;
    SetCurrentHealth(startHp);
}

void BaseHealth::TakeDamage(const Damager& damager, bool ignoreInvincible) {
    if (igroneDamageTaken || IsInactive()) return;
    if (!ignoreInvincible && Time::Now() < invincibleUntil) return;
    // A hit that ignores invincibility starts the window anew as well.
    invincibleUntil = Time::Now() + invincibleTime;

    SetCurrentHealth(currentHp - AfterArmor(damager.damage, armor));
    if (IsAlive()) return;
    OnEmptied();
    // `OnEmptied` may have refilled the health for a further life, so the finisher runs only if it
    // is still empty.
    if (damager.finisherEvent && !IsAlive()) damager.finisherEvent(node);
}

void BaseHealth::DestroyObject() {
    if (!IsAlive()) return;
    SetCurrentHealth(0);
    OnEmptied();
}

void BaseHealth::SetCurrentHealth(float value) {
    currentHp = Clamp(value, 0, startHp);
    if (weakWarning) weakWarning->SetActive(IsAlive() && Share() <= weakShare);
    onHpChanged(*this);
}

void BaseHealth::GainHealthPercent(float percentPerMaxHp, float addOverTime, float addTime) {
    SetCurrentHealth(currentHp + percentPerMaxHp * startHp);
    Restart(healing, IEHealOverTime(addOverTime * startHp, addTime));
}

Routine BaseHealth::IEHealOverTime(float amount, float duration) {
    // A duration of 1 gives 10 ticks that each heal a tenth of `amount`; one that rounds to 0
    // ticks adds nothing here.
    const int ticks = RoundToInt(duration / healTick);
    for (int tick = 0; tick < ticks; ++tick) {
        co_await Seconds(healTick);
        if (IsAlive() && currentHp < startHp) SetCurrentHealth(currentHp + amount / ticks);
    }
}

void BaseHealth::SetDeathEventCallBack(const Object* listener, std::function<void()> callback) {
    onDeath.Set(listener, [callback = std::move(callback)](BaseHealth&) { callback(); });
}

void BaseHealth::ReportOnScreen(bool isOnScreen) {
    if (isOnScreen) lastFrameOnScreen = Time::Frame();
    // The order of the hit-boxes does not matter: once one has reported itself on screen in this
    // frame, a later one off screen leaves the owner active.
    isInactive = lastFrameOnScreen != Time::Frame();
}

REGISTER_COMPONENT(BaseHealth);
