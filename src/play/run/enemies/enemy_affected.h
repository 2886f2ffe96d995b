#pragma once

#include "app/pool/object_pool.h"
#include "engine/behaviour.h"
#include "play/run/object_interfaces.h"

namespace Enemy {

/// Stun and burn, and the effects that show them.
class EnemyAffected final : public Component, public IStun, public IBurn {
public:
    void Describe(Fields& fields) override;
    void Step() override;
    void LateUpdate() override;
    void OnDisable() override;

    void Stun(float seconds) override;
    void Burn(const Damager& damager, float burnDamage, float duration) override;

    Signal<bool> onStunChanged;

private:
    struct Ailment {
        void Begin(float seconds, int effectId, const Node& victim, float scale);
        /// Keeps the effect on its victim; true in the frame that it runs out.
        bool Tick(const Node& victim);
        void End();

        std::optional<float> until;
        PoolTicket effect;
    };

    bool CanSuffer() const;

    int stunEffectId = 90034;
    int burnEffectId = 90002;
    float effectScale = 1;

    Ailment stun;
    Ailment burn;
    Damager burnPerStep;
};

}  // namespace Enemy
