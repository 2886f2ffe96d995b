/*
 * Repeats one long round: a pass, three strikes along the path, a flight back to the perch and a
 * last clip there. DeclareAttacks binds each gun's name to a record and a spray, and IEAttack
 * stops two of those guns by name when the pass ends. The strikes switch facing off and on, so the
 * order of the calls in IEStrike matters.
 */
#include "play/bosses/frame/attack_kit.h"
#include "play/bosses/frame/flying_miniboss.h"

namespace Enemy {

namespace {

constexpr char arrangedGun[] = "OnStartAutoGunArrangeBullets";
constexpr char rocketGun[] = "OnStartAutoRockets";

// The list sizes `mix` too, so each mix gun has its own spray at the same index.
constexpr Spray mixSprays[] = {{{8, 0, 0.2f, 2}}, {{16, 0, 0.1f, 2}, 5}};
constexpr Spray ballSpray{{1, 0, 0, 5}};
constexpr Spray arrangedSpray{{4, 0, 0.05f, 2}};
constexpr Spray rocketSpray{{6, 0.1f, 0.2f, 2}};

constexpr int strikes = 3;
constexpr float aimSeconds = 2;
constexpr Vec2 perch{0, 6};
constexpr float perchSpeed = 2;
constexpr float turnBackSpeed = 200;

}  // namespace

/// A hornet that makes a pass, strikes three times on the next, and then returns to its perch.
class MinibossGiantHornet final : public FlyingMiniboss {
public:
    void Describe(Fields& fields) override {
        FlyingMiniboss::Describe(fields);
        fields("dataAutoGunMixBullets", mix)("dataAutoGunBallReflex", balls);
        fields("dataAutoGunArrangeBullets", arranged)("dataAutoRockets", rockets);
    }

private:
    void DeclareAttacks() override {
        Guns("OnStartAutoGunMixBullets", mix.size(),
             [this](size_t gun) { return kit.IEAutoGunAttack(mix[gun], mixSprays[gun]); });
        Gun("OnStartAutoGunBallReflex", [this] { return kit.IEAutoGunAttack(balls, ballSpray); });
        Gun(arrangedGun, [this] { return kit.IEAutoGunAttack(arranged, arrangedSpray); });
        Gun(rocketGun, [this] { return kit.IEAutoGunAttack(rockets, rocketSpray); });
    }

    Routine IEAttack() override {
        co_await IEOpen("Appear");
        while (true) {
            co_await IEPass("Attack");
            // Only these two guns are stopped here; the mix guns and the ball gun are left as they
            // are.
            OnStopAttackByName(arrangedGun);
            OnStopAttackByName(rocketGun);
            FlyPath();
            for (int strike = 0; strike < strikes; ++strike) co_await IEStrike();
            // FlyTo is not awaited: it gives the order, the turn is awaited next, and IEArrive
            // then holds the last clip back until the flight is done.
            FlyTo(perch, perchSpeed);
            co_await IETurnBack(turnBackSpeed);
            co_await IEArrive();
            co_await IEPlay("Attack2");
        }
    }

    Routine IEStrike() {
        // Facing stays off for the whole clip and comes back only for the two seconds before the
        // next strike.
        SetFacing(false);
        co_await IEPlay("Attack1");
        SetFacing(true);
        SetTrigger("Move");
        co_await Seconds(aimSeconds);
    }

    AttackKit kit{*this};
    std::array<BulletData, std::size(mixSprays)> mix;
    BulletData balls;
    BulletData arranged;
    BulletData rockets;
};

REGISTER_COMPONENT(MinibossGiantHornet);

}  // namespace Enemy
