#include "play/bosses/frame/flying_miniboss.h"

namespace Enemy {

namespace {

constexpr Fan heavyFan{3, 15};
constexpr float heavyWait = 0.25f;

/// Two to four shots from each barrel, each off its line by a whole number of degrees.
struct Scatter {
    int leastOffset;
    int mostOffset;
    float wait;
};
constexpr Scatter handScatter{-8, 8, 0.12f};
constexpr Scatter autoScatter{-10, 9, 0.14f};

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
        fields("pointCircleOut", pointCircleOut)("idBulletCircleOut", idBulletCircleOut);
        fields("dmgBulletCircleOut", dmgBulletCircleOut);
    }

private:
    void DeclareAttacks() override {
        Gun("HeavyGun",
            [this] { return IEClassicGun(heavyGun, heavyGun.barrels, heavyFan, heavyWait); });
        Gun("HandLeftShoot", [this] { return IEScatterGun(handGun, HandMuzzles(), handScatter); });
        Gun("AutoGun", [this] { return IEScatterGun(autoGun, autoGun.barrels, autoScatter); });
        Attack("StormBullets", [this] { FireOnce(storm, 0); });
        Attack("CircleOut", [this] { OnAttackCircleOut(); });
        Attack("PunchLeft", [this] { FireOnce(punch, 0); });
        Attack("PunchRight", [this] { FireOnce(punch, 1); });
        Attack("BigShoot", [this] { FireOnce(bigShot, 0); });
    }

    Routine IEAttack() override {
        co_await IETakeOff();
        co_await IECycle("Attack1", "Attack2", "Idle", "Attack3", "Attack4", "Attack5", "Idle",
                         "Idle", "Idle", "Attack6", "Idle", "Idle", "Attack7");
    }

    Routine IEScatterGun(BulletData data, Barrels barrels, Scatter scatter) const {
        return IEVolleys(std::move(barrels), scatter.wait, [=, this](const Ref<Node>& barrel) {
            for (int shots = gameRandom.Range(2, 5); shots > 0; --shots) {
                const int offset = gameRandom.Range(scatter.leastOffset, scatter.mostOffset + 1);
                if (!FireFrom(data, barrel, classicTurn + offset)) return false;
            }
            return true;
        });
    }

    Barrels HandMuzzles() const {
        const Barrels& fingers = handGun.barrels.at(0)->Children();
        return fingers.empty() ? handGun.barrels : fingers;
    }

    void FireOnce(const BulletData& data, size_t barrel) const {
        FireFrom(data, data.barrels.at(barrel), classicTurn);
    }

    void OnAttackCircleOut() const {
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
