/*
 * Opens a spinning saw round the ship and hurts what it touches. One routine takes the saw through
 * growing, settling, spinning and shrinking, while a second tests a circle of the saw's present
 * size. The first starts the second and stops it once the saw has shrunk.
 */
#include "engine/animation/my_easy.h"
#include "play/projectiles/sweep.h"
#include "play/run/game_play_manager.h"
#include "play/ship/fuselages/fuselage.h"
#include "play/ship/ship_blasts.h"

using namespace DataBalanceFuselage;

/// Spins a saw round the ship that cuts enemies and their bullets.
class Fuselage5 : public Fuselage {
public:
    void Describe(Fields& fields) override {
        Fuselage::Describe(fields);
        fields("saw", saw)("pointRadius", pointRadius);
    }

    // The routine runs on the manager and would go on using this component after it is destroyed.
    void OnDestroy() override { skillRoutine.Stop(); }

    void OnActiveSkill() override {
        // A new cast begins again from the folded saw; two routines at once would both set its
        // scale and angle.
        skillRoutine.Stop();
        // Run from outside, so that the saw folds away in time even if the ship dies meanwhile.
        skillRoutine = GamePlayManager::Instance()->Run(IEAttackSkill());
    }

private:
    struct Blade {
        float scale;
        /// Degrees a second.
        float speed;
    };

    static constexpr Blade folded{0.2f, -300};
    static constexpr float fullSpeed = -450;
    static constexpr float overshoot = 1.1f;
    static constexpr float growTime = 0.5f;
    static constexpr float settleTime = 0.1f;
    static constexpr float spinTime = 4.5f;
    static constexpr float shrinkTime = 0.5f;
    static constexpr ShareDamage cutDamage{GetDamageMinOfFuselage5, GetDamagePercentOfFuselage5,
                                           GetDamageBossMinOfFuselage5,
                                           GetDamageBossPercentOfFuselage5};

    Routine IEAttackSkill() {
        const bool isLarge = HasSubEffect();
        // Dividing by the overshoot makes the peak match the sub-effect's scale, not the resting
        // size: a scale of 2.2 would open to 2 and peak at 2.2. Without the sub-effect the saw
        // rests at 1 and peaks at 1.1.
        const Blade open{isLarge ? SubEffectSawScaleOfFuselage5 / overshoot : 1, fullSpeed};
        const Blade wide{open.scale * overshoot, fullSpeed};
        saw->SetLocalScale(folded.scale);
        saw->SetActive(true);
        // Restarted because an earlier cast that was cut short did not reach its own
        // attack.Stop(), and two checks would cut twice.
        Restart(attack, IECheckAndAttack());

        co_await IETurn(folded, wide, growTime, EaseType::easeInExpo);
        co_await IETurn(wide, open, settleTime);
        // Both ends are the same blade, so scale and speed hold steady for the whole turn.
        co_await IETurn(open, open, spinTime + (isLarge ? SubEffectSawDurationOfFuselage5 : 0));
        co_await IETurn(open, {0, 0}, shrinkTime);
        attack.Stop();
        saw->SetActive(false);
    }

    Routine IETurn(Blade from, Blade to, float duration,
                   EaseType speedEase = EaseType::easeOutExpo) {
        for (float time = 0; time < duration;) {
            // Time is added before it is used, so the last pass has a progress of 1 and ends
            // exactly on `to`. With a duration of 0.5 and frames of 0.2 s, progress is 0.4, 0.8
            // and 1.
            time += Time::Delta();
            const float progress = Clamp01(time / duration);
            const float growth = MyEasy::EasyLerp(progress, EaseType::easeOutExpo);
            const float speed = Lerp(from.speed, to.speed, MyEasy::EasyLerp(progress, speedEase));
            saw->SetLocalScale(Lerp(from.scale, to.scale, growth));
            saw->Turn(speed * Time::Delta());
            co_await NextFrame();
        }
    }

    Routine IECheckAndAttack() {
        for (;;) {
            const Vec2 center = saw->Position();
            // Measured anew at every physics step, so the cut keeps to the saw's rim as it grows
            // and shrinks.
            const float radius = Distance(center, pointRadius->Position());
            Sweep(Physics::OverlapCircle(center, radius, ShipBlasts::Hostile()), OnTouch);
            co_await NextStep();
        }
    }

    static void OnTouch(ObjectCollider& target) {
        ObjectCollider::Hurt(target.node, cutDamage.Against(target), true);
    }

    Ref<Node> saw;
    /// On the saw's rim.
    Ref<Node> pointRadius;
    RoutineHandle skillRoutine;
    RoutineHandle attack;
};

REGISTER_COMPONENT(Fuselage5);
