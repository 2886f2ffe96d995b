/*
 * Powers the dead ray as a passive and sweeps a pooled carrier up and down as a skill. StartAttack
 * passes the passive's level to the ship's supply. The cast shows the carrier below the field and
 * awaits its sweeps one after another. The scanner is a laser of its own, which turns contacts
 * into damage as its hit timer allows.
 */
#include "app/pool/pooling_manager.h"
#include "play/projectiles/lasers/physics_laser.h"
#include "play/projectiles/share_damage.h"
#include "play/run/game_screen.h"
#include "play/run/object_collider.h"
#include "play/ship/fuselages/fuselage.h"
#include "play/ship/player_supply.h"

using namespace DataBalanceFuselage;

/// Powers the dead ray. Its skill sweeps a scanner up and down the field.
class Fuselage6 : public Fuselage {
public:
    void StartAttack() override {
        if (const auto supply = node->GetInParents<PlayerSupply>()) {
            supply->AttackDeadRay(PassiveLevel());
        }
    }

    float SkillShieldDuration() const override { return GetShieldDurationOfFuselage6; }
    void OnActiveSkill() override { Run(IEAttackSkill()); }

private:
    static constexpr int carrierId = 93001;
    static constexpr int plainSweeps = 6;

    Routine IEAttackSkill() {
        const int sweeps = HasSubEffect() ? SubEffectSweepCountOfFuselage6 : plainSweeps;
        const Vec2 top{0, GameScreen::YSpawner + 1};
        const Vec2 bottom{0, GameScreen::Bot() - 1};
        const Ref<Node> carrier = PoolingManager::Show(carrierId, bottom);
        if (!carrier) co_return;

        // A guard, so the carrier is handed back however the routine's scope is left, not just
        // after the last sweep.
        const Finally handBack([carrier] { PoolingManager::PoolObject(carrier); });
        for (int sweep = 0; sweep < sweeps; ++sweep) {
            // The carrier starts at the bottom, so even sweeps go up and odd ones come down. A
            // shield of 6 s and 6 sweeps would give a period of 1 s.
            co_await IESweep(carrier, sweep % 2 == 0 ? top : bottom,
                             GetShieldDurationOfFuselage6 / sweeps);
        }
    }

    /// The step of a frame grows with time, and is a whole unit after `period` seconds.
    static Routine IESweep(Ref<Node> carrier, Vec2 target, float period) {
        for (float time = 0; carrier->Position() != target; co_await NextFrame()) {
            // The step comes from the time so far, not from this frame's delta, so without this
            // the carrier would keep moving while the game is paused. The `continue` still waits
            // for the next frame, as the wait is in the loop's header.
            if (Time::Scale() == 0) continue;
            time += Time::Delta();
            // With a period of 1 s and frames of 0.02 s, the first steps are 0.02, 0.04 and 0.06
            // units.
            carrier->SetPosition(MoveTowards(carrier->Position(), target, time / period));
        }
    }
};

/// The bar of light that the skill sweeps.
class Fuselage6Scanner : public BoxLaser {
public:
    // Hits noted in one use must not count against targets in the next.
    void OnDisable() override { hitTimer.Clear(); }

private:
    static constexpr ShareDamage damage{GetDamageMinOfFuselage6, GetDamagePercentOfFuselage6,
                                        GetDamageBossMinOfFuselage6,
                                        GetDamageBossPercentOfFuselage6};

    void OnLaserCollided(ObjectCollider& target) override {
        if (!hitTimer.TryHit(target.node)) return;
        ObjectCollider::Hurt(target.node, damage.Against(target) * LaserHitRate::DamageScale, true);
    }

    LaserHitTimer hitTimer;
};

REGISTER_COMPONENT(Fuselage6, Fuselage6Scanner);
