/*
 * Takes off and then hands over a fixed cycle of seven attack poses with idles among them. The
 * shots are declared apart from that, under names: three guns run as routines, and the other
 * attacks are single calls. Most of those go through FireOnce, which picks one barrel by index,
 * while the ring has its own point, id and damage. Barrels and ids come from the fields in
 * Describe.
 */
#include "play/bosses/frame/flying_miniboss.h"

namespace Enemy {

namespace {

constexpr Fan heavyFan{3, 15};
constexpr float heavyWait = 0.25f;
constexpr Buckshot handScatter{-8, 8, 0.12f};
constexpr Buckshot autoScatter{-10, 9, 0.14f};

}  // namespace

/// A boxer that circles the top of the field, facing the ship.
class MinibossRed final : public FlyingMiniboss {
public:
    void Describe(Fields& fields) override {
        FlyingMiniboss::Describe(fields);
        heavyGun.DescribeAs(fields, "allHeavyGunPoints", "idBulletHeavyGun", "dmgBulletHeavy");
        handGun.DescribeAs(fields, "autoHandGunPoint", "idBulletHandGun", "dmgBulletHandGun");
        autoGun.DescribeAs(fields, "allAutoGunPoints", "idBulletAutoGun", "dmgBulletAuto");
        storm.DescribeAs(fields, "pointStormBullet", "idBulletStorm", "dmgBulletStorm");
        punch.DescribeAs(fields, "allPointPunchBullets", "idBulletPunch", "dmgBulletPunch");
        bigShot.DescribeAs(fields, "pointBigShoot", "idBulletbigShoot", "dmgBulletBig");
        // The ring is no ClassicGun, so its point, id and damage are described one by one.
        fields("pointCircleOut", pointCircleOut)("idBulletCircleOut", idBulletCircleOut);
        fields("dmgBulletCircleOut", dmgBulletCircleOut);
    }

private:
    void DeclareAttacks() override {
        Gun("HeavyGun",
            [this] { return IEClassicGun(heavyGun, heavyGun.barrels, heavyFan, heavyWait); });
        // HandMuzzles is called inside the lambda, so the muzzles are looked up each time the gun
        // starts, not when it is declared.
        Gun("HandLeftShoot", [this] { return IEClassicGun(handGun, HandMuzzles(), handScatter); });
        Gun("AutoGun", [this] { return IEClassicGun(autoGun, autoGun.barrels, autoScatter); });
        Attack("StormBullets", [this] { FireOnce(storm, 0); });
        Attack("CircleOut", [this] { OnAttackCircleOut(); });
        Attack("PunchLeft", [this] { FireOnce(punch, 0); });
        Attack("PunchRight", [this] { FireOnce(punch, 1); });
        Attack("BigShoot", [this] { FireOnce(bigShot, 0); });
    }

    Routine IEAttack() override {
        co_await IETakeOff();
        // Attack3 to Attack5 follow one another without an idle between them.
        co_await IECycle("Attack1", "Attack2", "Idle", "Attack3", "Attack4", "Attack5", "Idle",
                         "Idle", "Idle", "Attack6", "Idle", "Idle", "Attack7");
    }

    Barrels HandMuzzles() const {
        const Barrels& fingers = handGun.barrels.at(0)->Children();
        // The hand is one barrel whose children are the real muzzles; a hand without children
        // fires from itself. The list must hold at least one barrel, as the first is read before
        // this choice.
        return fingers.empty() ? handGun.barrels : fingers;
    }

    // The index must exist in the record: punch needs two barrels, storm and the big shot one
    // each.
    void FireOnce(const BulletData& data, size_t barrel) const {
        FireFrom(data, data.barrels.at(barrel), classicTurn);
    }

    void OnAttackCircleOut() const {
        // The ring takes its depth from the point as well as its place.
        ShowRing(idBulletCircleOut, pointCircleOut->Position(), pointCircleOut->Z(),
                 dmgBulletCircleOut);
    }

    ClassicGun heavyGun{8, 8};
    ClassicGun handGun{8, 8};
    ClassicGun autoGun{8, 8};
    ClassicGun storm{2, 8};
    ClassicGun punch{3, 8};
    ClassicGun bigShot{2, 12};
    Ref<Node> pointCircleOut;
    int idBulletCircleOut = 0;
    float dmgBulletCircleOut = 0;
};

REGISTER_COMPONENT(MinibossRed);

}  // namespace Enemy
