/*
 * Runs an endless round of two steps: a pass with one clip, then a second clip once the pass is
 * over. The guns are declared under names, and the loop uses those same names to silence four
 * groups between the two steps. Each gun pairs a bullet record, filled through Describe, with a
 * constant spray or drift.
 */
#include "play/bosses/frame/attack_kit.h"
#include "play/bosses/frame/flying_miniboss.h"

namespace Enemy {

namespace {

constexpr char mixGuns[] = "OnStartAutoGunMixBullets";
constexpr char arrangedGuns[] = "OnStartAutoGunArrangeBullets";
constexpr char halfMoonGun[] = "OnStartAutoGunFormationHaftMoon";
constexpr char circleGun[] = "OnStartAutoGunFormationCircle";

// One spray for each mix gun. The length of this list also sizes `mix`, so a gun's index fits both
// arrays; a new spray needs a new record in the data.
constexpr Spray mixSprays[] = {{{8, 0, 0.2f, 2}, 20}, {{8, 0, 0.2f, 2}, 20}, {{3, 0, 1, 2}}};
constexpr Spray arrangedSpray{{3, 0.05f, 0.2f, 2}};
constexpr Spray rocketSpray{{1, 0.5f, 0.5f, 2}};
constexpr float halfMoonDrift = 4;

}  // namespace

/// A winged eye that fires all along its path, and has one more attack at the end of it.
class MinibossDemonEyes final : public FlyingMiniboss {
public:
    void Describe(Fields& fields) override {
        FlyingMiniboss::Describe(fields);
        fields("dataAutoGunMixBullets", mix)("dataAutoGunArrangeBullets", arranged);
        fields("dataAutoGunFormationHaftMoon", halfMoon)("dataAutoGunFormationCircle", circle);
        fields("dataAutoRockets", rockets);
    }

private:
    void DeclareAttacks() override {
        Guns(mixGuns, mix.size(),
             [this](size_t gun) { return kit.IEAutoGunAttack(mix[gun], mixSprays[gun]); });
        Guns(arrangedGuns, arranged.size(),
             [this](size_t gun) { return kit.IEAutoGunAttack(arranged[gun], arrangedSpray); });
        // Both formations run the same flower attack and differ only in their record and drift: 4
        // here, 0 for the circle.
        Gun(halfMoonGun, [this] { return kit.IEAutoGunFlowerAttack(halfMoon, halfMoonDrift); });
        Gun(circleGun, [this] { return kit.IEAutoGunFlowerAttack(circle, 0); });
        Gun("OnStartAutoRockets", [this] { return kit.IEAutoGunAttack(rockets, rocketSpray); });
    }

    Routine IEAttack() override {
        co_await IEOpen("Appear");
        while (true) {
            co_await IEPass("Attack1");
            // These names must be the ones given to DeclareAttacks, hence the shared constants.
            // The rockets are not in the list, so this loop does not stop them.
            for (const char* gun : {mixGuns, arrangedGuns, halfMoonGun, circleGun}) {
                OnStopAttackByName(gun);
            }
            co_await IEPlay("Attack2");
        }
    }

    AttackKit kit{*this};
    std::array<BulletData, std::size(mixSprays)> mix;
    std::array<BulletData, 2> arranged;
    BulletData halfMoon;
    BulletData circle;
    BulletData rockets;
};

REGISTER_COMPONENT(MinibossDemonEyes);

}  // namespace Enemy
