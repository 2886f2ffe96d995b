/*
 * Zaps bullets between StartAttack and StopAttack, and on a skill heals the ship, recharges the
 * zapper and sends out rings. The rings are a routine of this component, while the zapper is a
 * component of its own that is switched on and off.
 */
#include "play/run/base_health.h"
#include "play/ship/bullet_zapper.h"
#include "play/ship/fuselages/fuselage.h"
#include "play/ship/ship_blasts.h"

using namespace DataBalanceFuselage;

/// Heals the ship and sends out rings. Between skills it zaps enemy bullets.
class Fuselage3 : public Fuselage {
public:
    void Describe(Fields& fields) override {
        Fuselage::Describe(fields);
        fields("zapper", zapper)("timeCharge", timeCharge)("fxHeal", fxHeal);
    }

    void StartAttack() override {
        // Set at the start of an attack, so a new rank takes hold the next time the passive
        // starts.
        zapper->timeCharge = TimeChargeByStar();
        zapper->SetEnabled(true);
    }

    void StopAttack() override {
        zapper->SetEnabled(false);
        // This also drops the rings that are still to come.
        StopRoutines();
    }

    float SkillShieldDuration() const override { return GetShieldDurationOfFuselage3; }

    void OnActiveSkill() override {
        const auto health = node->GetInParents<BaseHealth>();
        // A dead ship gets no heal, no recharge and no rings.
        if (!health->IsAlive()) return;
        health->GainHealthPercent(GetHealStartOfFuselage3, GetHealPercentOfFuselage3,
                                  SkillShieldDuration());
        fxHeal();
        // Clears the zapper's wait, so it can strike again as soon as a bullet is in view.
        zapper->Recharge();
        Run(IEAttackSkill());
    }

private:
    static constexpr int rings = 5;
    static constexpr float ringGap = 0.86f;
    static constexpr ShareDamage ringDamage{
        GetShockWaveDamageMinOfFuselage3, GetShockWaveDamagePercentOfFuselage3,
        GetShockWaveDamageBossMinOfFuselage3, GetShockWaveDamageBossPercentOfFuselage3};

    float TimeChargeByStar() const {
        // The boost divides the wait: with a boost of 2, 5 s would become 2.5 s.
        return HasSubEffect() ? timeCharge / SubEffectLaserBoostOfFuselage3 : timeCharge;
    }

    Routine IEAttackSkill() {
        for (int ring = 0; ring < rings; ++ring) {
            // A ring starts from where the ship is by then. The five go out at 0, 0.86, 1.72, 2.58
            // and 3.44 s.
            ShipBlasts::Quake(node->Position(),
                              {.layers = ShipBlasts::Hostile(), .share = ringDamage});
            co_await Seconds(ringGap);
        }
    }

    Ref<BulletZapper> zapper;
    float timeCharge = 5;
    Call fxHeal;
};

REGISTER_COMPONENT(Fuselage3);
