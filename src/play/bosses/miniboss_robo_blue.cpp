/*
 * Moves the boss between set places and plays a clip at each: the top, the centre, then one random
 * point in each of three areas. IEAttackAt is the common step, so a clip starts only after the
 * boss has arrived. Guns and the slash are declared under names, and the laser gets its damage
 * once, before the fight opens. After the dashes the boss goes back to its path for a rest, and
 * the round repeats.
 */
#include "play/bosses/frame/flying_miniboss.h"
#include "play/projectiles/lasers/physics_laser.h"

namespace Enemy {

namespace {

constexpr Buckshot autoBuckshot{-10, 9, 0.14f};
constexpr Fan rocketFan{3, 15};
constexpr float rocketWait = 0.5f;

constexpr Vec2 top{0, 6};
constexpr float climbSpeed = 3;
constexpr float turnBackSpeed = 80;
constexpr Vec2 centre{0, 0};
constexpr float diveSpeed = 4;
constexpr float aimSeconds = 2;
// Upper left, low in the middle, upper right: the dashes take them in this order, so the boss
// crosses the field.
constexpr Rect slashAreas[] = {{{-4, 4}, {-2, 7}}, {{-1, 0}, {1, 3}}, {{2, 3}, {4, 7}}};
constexpr float dashSpeed = 6;
constexpr int idles = 4;
constexpr float cruiseSeconds = 3;

Vec2 PointIn(const Rect& area) {
    // Braces evaluate from left to right, so x is drawn before y. The first area gives x from -4
    // to -2 and y from 4 to 7.
    return {gameRandom.Range(area.min.x, area.max.x), gameRandom.Range(area.min.y, area.max.y)};
}

}  // namespace

/// A duellist that attacks from the top, from the centre, and between three dashes.
class MinibossRoboBlue final : public FlyingMiniboss {
public:
    void Describe(Fields& fields) override {
        FlyingMiniboss::Describe(fields);
        fields("laser", laser)("laserDamage", laserDamage);
        autoGun.DescribeAs(fields, "allAutoGunPoints", "idBulletAutoGun", "dmgBulletAuto");
        rockets.DescribeAs(fields, "allRocketBarrels", "idBulletRocket", "dmgBulletRocket");
        slash.DescribeAs(fields, "pointBigShoot", "idBulletbigShoot", "dmgBulletBig");
    }

private:
    void DeclareAttacks() override {
        Gun("AutoGun", [this] { return IEClassicGun(autoGun, autoGun.barrels, autoBuckshot); });
        Gun("Rocket",
            [this] { return IEClassicGun(rockets, rockets.barrels, rocketFan, rocketWait); });
        Attack("Slash", [this] { FireFrom(slash, slash.barrels.at(0), classicTurn); });
    }

    Routine IEAttack() override {
        // Set before the opening, so the damage is in place whenever a clip switches the laser on.
        laser->SetDamage(laserDamage);
        co_await IEOpen("Appear");
        SetFacing(true);
        while (true) {
            co_await IEAttackAt(top, climbSpeed, "Attack1");
            co_await IETurnBack(turnBackSpeed);
            co_await IEAttackAt(centre, diveSpeed, "Attack2");
            // The boss faces the ship and gets two seconds of "Move" before the first dash.
            SetFacing(true);
            SetTrigger("Move");
            co_await Seconds(aimSeconds);
            for (const Rect& area : slashAreas) {
                // The point is drawn when its dash begins, so it differs from round to round.
                co_await IEAttackAt(PointIn(area), dashSpeed, "Attack3");
            }
            FlyPath();
            // Four idle clips in a row, each awaited, and then three seconds of "Move" make up the
            // rest before the next climb.
            for (int idle = 0; idle < idles; ++idle) co_await IEPlay("Idle");
            SetTrigger("Move");
            co_await Seconds(cruiseSeconds);
        }
    }

    Routine IEAttackAt(Vec2 point, float speed, const char* trigger) {
        FlyTo(point, speed);
        co_await IEArrive();
        co_await IEPlay(trigger);
    }

    /// Only its clips switch it.
    Ref<Physics_Laser> laser;
    float laserDamage = 50;
    ClassicGun autoGun{8, 8};
    ClassicGun rockets{8, 3};
    ClassicGun slash{8, 12};
};

REGISTER_COMPONENT(MinibossRoboBlue);

}  // namespace Enemy
