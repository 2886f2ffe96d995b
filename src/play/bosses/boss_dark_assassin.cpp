/*
 * Runs a boss whose rounds are endless loops with coin tosses in them. A round plays triggers, and
 * the attacks declared here start the matching fire: saw rows, sprays, rings, shots along a laser,
 * rockets and catching hands. Guns run through Gun, while saws and random catches keep handles so
 * that they can be stopped by name. In the last round the random catches run alongside the other
 * attacks and are switched off for two of them. Most firing loops end at the first shot that
 * cannot be fired.
 */
#include "app/pool/pooling_manager.h"
#include "engine/render/camera.h"
#include "play/bosses/frame/phased_boss.h"
#include "play/bosses/parts/boss_muzzle.h"
#include "play/projectiles/lasers/physics_laser.h"

namespace Enemy {

namespace {

constexpr size_t left = 0;
constexpr size_t right = 1;

constexpr int ringCount = 16;
constexpr float ringStep = 24;
// The fields are used as follows: after each ring comes rate1, and after each sixth ring rate2 as
// well, 0.3 + 0.5 = 0.8 seconds in all.
constexpr Rhythm circleRhythm{6, 0.3f, 0.5f};
constexpr Rhythm waveRhythm{3, 0.2f};
constexpr int laserShots = 5;

// One place where a hand can reach in, with its angle and its share in the draw.
struct Ambush {
    Vec2 point;
    float angle;
    int weight = 1;
};
constexpr Ambush ambushes[] = {
    {{-5.4f, 3}, -90}, {{-5.4f, -1}, -90}, {{-5.4f, -4}, -90},     {{5.4f, 3}, 90},
    {{5.4f, -1}, 90},  {{5.4f, -4}, 90},   {{6.5f, -9.2f}, 40, 2}, {{-6.5f, -9.2f}, -40, 2},
};
// This must equal the sum of the weights above: six entries of 1 and two of 2. A larger total
// would let PickAmbush run past the end of the table, and a smaller one would make the last
// entries rarer or unreachable.
constexpr int totalAmbushWeight = 10;

// Draws an ambush by weight, taking off the weight of each entry until the roll falls inside one.
// A roll of 7 loses six ones, and the 1 that is left is below the weight 2 of the seventh entry; a
// roll of 8 ends at the eighth. It relies on Range leaving out its upper end, since a roll of 10
// would pass the whole table.
const Ambush& PickAmbush() {
    const Ambush* ambush = ambushes;
    for (int roll = gameRandom.Range(0, totalAmbushWeight); roll >= ambush->weight; ++ambush) {
        roll -= ambush->weight;
    }
    return *ambush;
}

bool IsHeads() { return gameRandom.Range(0, 2) == 0; }

}  // namespace

/// The last boss. It tosses a coin between its attacks, and its hands reach in from the edges.
class BossDarkAssassin final : public PhasedBoss {
public:
    BossDarkAssassin() { laserLine.damage = 350; }

    void Describe(Fields& fields) override {
        PhasedBoss::Describe(fields);
        fields("allLasers", allLasers)("laserDamage", laserDamage);
        fields("allPointLeftSawBarrels", allPointLeftSawBarrels);
        fields("allPointRightSawBarrels", allPointRightSawBarrels);
        fields("idBulletSaw", saw.id)("dmgBulletSaw", saw.damage);
        autoGuns.DescribeAs(fields, "allAutoGunBarrels", "idBulletAutoGun", "dmgBulletAutoGun");
        fields("idHandCatchEffect", idHandCatchEffect)("pointCirleBullet", pointCirleBullet);
        fields("idBulletCircle", circle.id)("dmgBulletCircle", circle.damage);
        fields("idBulletBurstCircle", wave.id)("dmgBulletBurstCircle", wave.damage);
        fields("bltIdAttack78", bltIdAttack78)("dmgBltIdAttack78", laserLine.damage);
        fields("pointRootLaser", pointRootLaser)("pointEndLaser", pointEndLaser);
        fields("rocketPoint", rocketPoint);
        fields("idBulletRocketSlow", rocket.id)("dmgBulletRocketSlow", rocket.damage);
        // These methods are registered by name beside the data, which lets clips call them.
        fields("StartAutoCatch", &BossDarkAssassin::StartAutoCatch);
        fields("StopAutoCatch", &BossDarkAssassin::StopAutoCatch);
        fields("StopSawAttack", &BossDarkAssassin::StopSawAttack);
    }

private:
    void DeclareAttacks() override {
        // The lasers receive their damage once, here, so laserDamage must have its final value by
        // now.
        for (const auto& laser : allLasers) laser->SetDamage(laserDamage);
        // Both saw rows go through the one handle, so StopSawAttack reaches whichever row was
        // started last.
        Attack("SawLeft", [this] { Restart(sawAttack, IESawAttack(allPointLeftSawBarrels)); });
        Attack("SawRight", [this] { Restart(sawAttack, IESawAttack(allPointRightSawBarrels)); });
        Gun("AutoGun", [this] { return IEAutoGunAttack(); });
        Gun("BurstCircleBullets", [this] { return IEBulletCircleAttack(); });
        // This one ends by itself after its few rings, so it keeps no handle.
        Attack("BurstBulletWaves", [this] { Run(IEBurstCircle()); });
        Attack("HandLeftCatch", [this] { HandCatch(left); });
        Attack("HandRightCatch", [this] { HandCatch(right); });
        Gun("LaserCheck", [this] { return IELaserCheckAndAttack(); });
        Gun("SlowRockets", [this] { return IEClassicGun(rocket, {rocketPoint}, {}, 0.8f); });
    }

    Routine IEAttackRound1() override {
        co_await IEOpen("Appear");
        while (true) {
            // The toss is kept for both lines below. Tossing again for the second would sometimes
            // play the same attack twice and leave out the other.
            const bool isLeftFirst = IsHeads();
            co_await IEPlay(isLeftFirst ? "Attack1" : "Attack2");
            co_await IEPlay(isLeftFirst ? "Attack2" : "Attack1");
            co_await IEPlay("Idle");
            co_await IEPlayOneOf("Attack9", "Attack10");
        }
    }

    Routine IEAttackRound2() override {
        co_await IEOpen("Transform");
        while (true) {
            co_await IEPlayOneOf("Attack9", "Attack10");
            co_await IEPlayOneOf("Attack3", "Attack4");
            co_await IEPlay("Idle");
            co_await IEPlay("Attack5");
            co_await IEPlayOneOf("Attack11", "Attack12");
        }
    }

    // Random catches start at the end of a pass, so the first pass runs without any from this
    // routine. From then on they last through the attacks at the top of the loop and stop before
    // Attack6 and Attack7.
    Routine IEAttackRound3() override {
        co_await IEOpen("Transform");
        while (true) {
            co_await IEPlayOneOf("Attack3", "Attack4");
            for (const char* trigger : std::array{"Idle", "Attack8", "Attack13", "Attack5"}) {
                co_await IEPlay(trigger);
            }
            StopAutoCatch();
            co_await IEPlay("Attack6");
            co_await IEPlay("Attack7");
            StartAutoCatch();
        }
    }

    // Its last round sets the hands on; its clips may too, and may call off its saws.

    void StartAutoCatch() { Restart(autoCatch, IERandomCatch()); }
    void StopAutoCatch() { autoCatch.Stop(); }
    void StopSawAttack() { sawAttack.Stop(); }

    // The row is taken by value, so the coroutine walks its own copy of the list across the waits.
    Routine IESawAttack(Barrels row) const {
        for (const auto& point : row) {
            if (!FireFrom(saw, point)) co_return;
            co_await Seconds(0.1f);
        }
    }

    Routine IEAutoGunAttack() const {
        while (FireSpray(autoGuns, 2, 10)) co_await Seconds(gameRandom.Range(0.14f, 0.2f));
    }

    Routine IEBulletCircleAttack() const {
        // Counting from 1 puts the long pause after rings 6, 12 and so on; counting from 0 would
        // put one right after the first ring.
        for (int ring = 1; FireCircle(circle, ring); ++ring) {
            co_await Seconds(circleRhythm.rate1);
            if (ring % circleRhythm.number == 0) co_await Seconds(circleRhythm.rate2);
        }
    }

    Routine IEBurstCircle() const {
        // The count is tested before FireCircle, so the loop stops after three rings without
        // firing a fourth.
        for (int ring = 1; ring <= waveRhythm.number && FireCircle(wave, ring); ++ring) {
            co_await Seconds(waveRhythm.rate1);
        }
    }

    /// Each ring lies in the gaps of the one before.
    bool FireCircle(const ClassicGun& gun, int ring) const {
        BossMuzzle::FlashAt(*pointCirleBullet);
        // Odd rings start at 0 and even ones are turned by 12, half of the step of 24.
        return FireRing(gun, pointCirleBullet->Position(), ringCount, ringStep,
                        ring % 2 == 0 ? ringStep / 2 : 0);
    }

    /// Shots that peel off the laser to either side.
    Routine IELaserCheckAndAttack() {
        // The wait sits in the loop's step, so the first set of shots comes at once and the pause
        // falls between sets.
        for (;; co_await Seconds(0.8f)) {
            for (int shot = 0; shot < laserShots; ++shot) {
                // Five shots divide the laser at 0, 0.25, 0.5, 0.75 and 1, both ends included. The
                // divisor is a float because whole-number division would put the first four at the
                // root.
                const Vec2 point = Lerp(pointRootLaser->Position(), pointEndLaser->Position(),
                                        shot / (laserShots - 1.f));
                // The shared gun takes a new id before each shot, which is why this routine,
                // unlike the other guns, is not const.
                laserLine.id = gameRandom.Pick(bltIdAttack78);
                // The toss picks the side: a right angle from the laser one way or the other,
                // following the laser as it turns.
                const float angle = pointRootLaser->Angle() + (IsHeads() ? 90 : -90);
                const float speed = gameRandom.Range(4, 6);
                if (!Fire(laserLine, point, angle, {.speed = speed, .z = propZ})) co_return;
            }
        }
    }

    /// It rises from the bottom of the view, below that hand.
    void HandCatch(size_t side) const {
        // The view is read at each call, so the hand still rises from the lower edge after the
        // camera has moved.
        const Vec2 point{autoGuns.barrels.at(side)->Position().x, Camera::View().min.y};
        PoolingManager::Show(idHandCatchEffect, point, propZ);
    }

    Routine IERandomCatch() const {
        for (;; co_await Seconds(2)) {
            const Ambush& ambush = PickAmbush();
            if (!PoolingManager::Show(idHandCatchEffect, ambush.point, propZ, ambush.angle))
                co_return;
        }
    }

    /// Its clips switch them.
    std::vector<Ref<Physics_Laser>> allLasers;
    float laserDamage = 100;

    Barrels allPointLeftSawBarrels;
    Barrels allPointRightSawBarrels;
    ClassicGun saw{8, 8};
    /// Its barrels are the left and the right hand.
    ClassicGun autoGuns{0, 4};
    int idHandCatchEffect = 0;

    Ref<Node> pointCirleBullet;
    ClassicGun circle{4, 8};
    ClassicGun wave{18, 8};

    std::vector<int> bltIdAttack78{81015, 81016};
    ClassicGun laserLine{0, 5};
    Ref<Node> pointRootLaser;
    Ref<Node> pointEndLaser;

    Ref<Node> rocketPoint;
    ClassicGun rocket{6, 8};

    // Handles for the two attacks that other calls must be able to stop: the saws and the random
    // catches.
    RoutineHandle sawAttack;
    RoutineHandle autoCatch;
};

REGISTER_COMPONENT(BossDarkAssassin);

}  // namespace Enemy
