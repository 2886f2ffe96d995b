/*
 * Registers guns and punches by name in DeclareAttacks, while IEAttack opens the fight and hands
 * over a cycle of poses without firing a shot itself. A gun is a routine built anew at each start;
 * a punch is a plain call that lets its whole load go at once. Both read their barrels from the
 * records that Describe ties to named fields.
 */
#include "play/bosses/frame/boss_frame.h"

namespace Enemy {

namespace {

constexpr Buckshot autoBuckshot{-30, 29, 0.14f};
constexpr Fan rocketFan{3, 15};
constexpr float rocketWait = 0.5f;

constexpr int punchShots = 15;
constexpr int punchScatter = 80;
constexpr int slowestPunch = 5;
constexpr int fastestPunch = 7;

}  // namespace

/// A salvage machine that hangs on its chains and smashes scrap down the field.
class MinibossClimb final : public BossFrame {
public:
    void Describe(Fields& fields) override {
        BossFrame::Describe(fields);
        autoGun.DescribeAs(fields, "allAutoGunPoints", "idBulletAutoGun", "dmgBulletAuto");
        punch.DescribeAs(fields, "allPointPunchBullets", "idBulletPunch", "dmgBulletPunch");
        rockets.DescribeAs(fields, "allRocketBarrels", "idBulletRocket", "dmgBulletRocket");
    }

private:
    void DeclareAttacks() override {
        Gun("AutoGun", [this] { return IEClassicGun(autoGun, autoGun.barrels, autoBuckshot); });
        Gun("RocketShoot",
            [this] { return IEClassicGun(rockets, rockets.barrels, rocketFan, rocketWait); });
        // Left is barrel 0 and right is barrel 1, so the punch needs two barrels, in that order.
        Attack("PunchLeft", [this] { PunchAttack(punch.barrels.at(0)); });
        Attack("PunchRight", [this] { PunchAttack(punch.barrels.at(1)); });
    }

    Routine IEAttack() override {
        co_await IEOpen("Appear");
        co_await IECycle("Attack1", "Attack2", "Idle", "Idle", "Idle", "Idle", "Attack3", "Attack4",
                         "Idle", "Idle", "Idle", "Idle");
    }

    void PunchAttack(const Ref<Node>& point) const {
        for (int shot = 0; shot < punchShots; ++shot) {
            const float offset = classicTurn + gameRandom.Range(-punchScatter, punchScatter);
            // The + 1 makes up for an upper bound that Range leaves out: speeds are 5, 6 or 7.
            FireFrom(punch, point, offset,
                     {.speed = gameRandom.Range(slowestPunch, fastestPunch + 1)});
        }
    }

    ClassicGun autoGun{8, 8};
    ClassicGun punch{slowestPunch, 8};
    ClassicGun rockets{8, 3};
};

REGISTER_COMPONENT(MinibossClimb);

}  // namespace Enemy
