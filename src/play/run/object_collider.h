#pragma once

#include "app/pool/object_pool.h"
#include "play/run/object_interfaces.h"

class BaseHealth;

/// The hit-box of anything hittable, on the node of its colliders. It leads to its owner, and
/// keeps that owner inactive while it lies outside the view.
class ObjectCollider : public Component {
public:
    /// The hit-box on `hit` if its owner can be hurt just now; empty for anything else.
    static Ref<ObjectCollider> LiveOn(const Ref<Node>& hit);
    /// Hurts the owner of the hit-box on `hit` unless it is inactive, and answers whether it did.
    static bool Hurt(const Ref<Node>& hit, const Damager& damager, bool ignoreInvincible = false);
    static bool Hurt(const Ref<Node>& hit, float damage, bool ignoreInvincible = false) {
        return Hurt(hit, Damager{damage}, ignoreInvincible);
    }

    void Describe(Fields& fields) override { fields("handler", handler); }
    void Update() override;

    /// The owner: the node named in the template, else the nearest one upwards that has health.
    Ref<Node> Handler() const;
    void SetHandler(const Ref<Node>& owner) { handler = owner; }

    // Empty when the owner does not answer the interface.
    Ref<IHealth> GetIHealthHandler() const { return Handler()->Get<IHealth>(); }
    Ref<IDamageable> GetIDamageableHandler() const { return Handler()->Get<IDamageable>(); }
    Ref<IAlive> GetIAliveHandler() const { return Handler()->Get<IAlive>(); }
    Ref<IStun> GetIStunHandler() const { return Handler()->Get<IStun>(); }
    Ref<IBurn> GetIBurnHandler() const { return Handler()->Get<IBurn>(); }
    Ref<IPooling> GetIPoolingHandler() const { return Handler()->Get<IPooling>(); }
    Ref<IInvisible> GetIInvisibleHandler() const { return Handler()->Get<IInvisible>(); }
    /// The owner's pool id; 0 when it has none.
    int OwnerID() const;

private:
    bool IsOnScreen() const;

    Ref<Node> handler;
};
