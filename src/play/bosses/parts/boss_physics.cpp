#include "engine/behaviour.h"
#include "engine/physics/collider.h"
#include "play/run/object_collider.h"

/// Hurts what the collider beside it touches: a boss's body, a blade, a cloud.
class BossPhysics final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("layerMask", layerMask)("dmgPerSec", dmgPerSec);
        fields("isHasStayDamage", isHasStayDamage)("isTrigger", isTrigger);
        fields("isHasTriggerExit", isHasTriggerExit)("damageTriggerExit", damageTriggerExit);
        fields("OnDefeat", &BossPhysics::OnDefeat);
    }

    // Nothing is solid in this engine, so every contact is a trigger's.
    void OnContactStay(Collider& other) override {
        if (isTrigger || isHasStayDamage) Hurt(other, dmgPerSec);
    }

    void OnContactExit(Collider& other) override {
        if (isHasTriggerExit) Hurt(other, damageTriggerExit);
    }

    void OnDefeat() { node->Get<Collider>()->SetEnabled(false); }

private:
    void Hurt(const Collider& other, float damage) const {
        if (layerMask.Has(other.node->GetLayer())) ObjectCollider::Hurt(other.node, damage);
    }

    LayerMask layerMask;
    /// Despite its name, dealt in full in every physics step.
    float dmgPerSec = 5;
    bool isHasStayDamage = false;
    bool isTrigger = true;
    bool isHasTriggerExit = false;
    float damageTriggerExit = 0;
};

REGISTER_COMPONENT(BossPhysics);
