#pragma once

#include <functional>

#include "engine/scene/node.h"

// What the objects of a run know of one another. A hit-box (`ObjectCollider`) hands these out.

/// One hit.
struct Damager {
    float damage = 0;
    /// Called with the target if this hit finishes it.
    std::function<void(const Ref<Node>&)> finisherEvent = {};
};

class IHealth {
public:
    /// Off screen, dead or back in the pool: not to be hit or aimed at.
    virtual bool IsInactive() const = 0;
    virtual float GetStartHealth() const = 0;
    virtual float GetCurrentHealth() const = 0;
    /// Clamped to the start health. It never kills.
    virtual void SetCurrentHealth(float value) = 0;
    /// Heals a share of the start health at once, and another spread over `addTime` seconds.
    virtual void GainHealthPercent(float percentPerMaxHp, float addOverTime, float addTime) = 0;

protected:
    ~IHealth() = default;
};

class IAlive {
public:
    virtual bool IsAlive() const = 0;
    /// A listener has one callback, which ends with it.
    virtual void SetDeathEventCallBack(const Object* listener, std::function<void()> callback) = 0;

protected:
    ~IAlive() = default;
};

class IDamageable {
public:
    virtual void TakeDamage(const Damager& damager, bool ignoreInvincible) = 0;
    /// Kills at once, whatever protects it.
    virtual void DestroyObject() = 0;

protected:
    ~IDamageable() = default;
};

class IStun {
public:
    /// Until now + `seconds`; stuns do not add up.
    virtual void Stun(float seconds) = 0;

protected:
    ~IStun() = default;
};

class IBurn {
public:
    /// Deals `damager.damage * burnDamage` in every physics step; replaces a running burn.
    virtual void Burn(const Damager& damager, float burnDamage, float duration) = 0;

protected:
    ~IBurn() = default;
};

class IInvisible {
public:
    virtual void SetInvisible(const Ref<Node>& zone, bool invisible, bool heal) = 0;

protected:
    ~IInvisible() = default;
};

class IInit {
public:
    virtual void Initialize() = 0;

protected:
    ~IInit() = default;
};

/// A coin, a pickup or a supply crate.
class IItem {
public:
    /// Flies from where it is to `point`, and drifts on from there.
    virtual void BurstOut(Vec2 point) = 0;
    /// Flies to the target and is collected there.
    virtual void CollectTo(const Ref<Node>& target) = 0;

protected:
    ~IItem() = default;
};
