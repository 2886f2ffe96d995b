/*
 * Drives a boss with three rounds whose triggers start the attacks declared here by name. Simple
 * guns pair a BulletData with a rhythm and leave the timing to shared routines such as
 * IEScatterGun and IEVolleyGun. Carriers add a callback that bursts fragments where they split,
 * and the remaining attacks place fireballs, black holes and bricks themselves. Guns take their
 * data by value, so a running routine works on its own copy. The later rounds draw some of their
 * attacks at random.
 */
#include "app/pool/pooling_manager.h"
#include "play/bosses/frame/attack_kit.h"
#include "play/bosses/frame/phased_boss.h"
#include "play/bosses/parts/boss_muzzle.h"
#include "play/projectiles/carriers/bullet_formation.h"
#include "play/projectiles/free/bullet_reflex1.h"

namespace Enemy {

namespace {

constexpr float straightDown = 180;

constexpr int mixScatter = 30;
constexpr Rhythm mix1Rhythm{1, 0.4f, 0.5f};
constexpr Rhythm mix2Rhythm{4, 0.04f, 0.2f};
constexpr float flashWait = 2;
// One rhythm for each gun in dataGunArrangeBullets, matched by index; a longer gun array would
// need more entries here.
constexpr Rhythm arrangeRhythms[] = {{5, 0.2f}, {3, 0.2f}, {3, 0.2f}};
constexpr Rhythm arrangeMixRhythm{6, 0.2f, 1.5f};
constexpr Cadence droneCadence{.number = 3, .barrelRate = 0.4f, .turnRate = 1.5f};
constexpr float sideRackRate = 0.05f;
constexpr float rackRowDelay = 0.25f;

constexpr Rhythm carrierRhythm{2, 0.4f, 0.4f};
constexpr Burst aimedFragments{3, 20};
constexpr Burst circleFragments{8, 360};

constexpr int flowerId = 81139;
constexpr Rhythm flowerRhythm{3, 0.2f};
// Each further shot of a flower burst turns by this much from the barrel.
constexpr float flowerTurn = -10;

constexpr float fireballWait = 0.5f;

constexpr float blackHoleWait = 2;

constexpr float brickHeight = 10;
// A brick draws one of these for its tilt, so a third of them hang straight on average.
constexpr float brickTilts[] = {-20, 20, 0};
constexpr float brickWait = 0.6f;

}  // namespace

/// A three-life firebird with the widest choice of attacks, all started by its clips.
class BossFirePhoenix final : public PhasedBoss {
public:
    void Describe(Fields& fields) override {
        PhasedBoss::Describe(fields);
        fields("dataAutoGunMix", dataAutoGunMix)("pointCircleOut", pointCircleOut);
        fields("idBulletCircleOutL", idBulletCircleOutL)("idBulletCircleOutR", idBulletCircleOutR);
        fields("dmgBulletCircleOut", dmgBulletCircleOut)("idBlackHold", idBlackHold);
        fields("idEffectLockTarget", idEffectLockTarget)("idEffectExplosion", idEffectExplosion);
        fields("dataGunArrangeBullets", dataGunArrangeBullets);
        fields("dataGunArrangeMixBullets", dataGunArrangeMixBullets);
        fields("dataGunBulletFragments", dataGunBulletFragments)("dataFragments", dataFragments);
        fields("dataGunBulletCirleFragments", dataGunBulletCirleFragments);
        fields("dataCirleFragments", dataCirleFragments)("dataAutoGunFlower", dataAutoGunFlower);
        fields("dataAutoGunReflex", dataAutoGunReflex)("dataGunDrone", dataGunDrone);
        fields("dataSlash", dataSlash)("dataBricks", dataBricks);
    }

private:
    void DeclareAttacks() override {
        DeclareGuns();
        DeclareSplitters();
        Gun("AutoGunFlower", [this] { return IEAutoGunFlowerAttack(dataAutoGunFlower); });
        Gun("AutoFireballs", [this] { return IEAutoSpawnBomb(); });
        Gun("AutoBlackHold", [this] { return IESpawnBlackHolds(); });
        Gun("DropBrick", [this] { return IEDropBricks(); });
        // The left ring uses point 0 and the right ring point 1, so the order of pointCircleOut
        // matters, and both points must be set before the attack starts.
        Attack("CircleOutL", [this] { CircleOut(idBulletCircleOutL, *pointCircleOut[0]); });
        Attack("CircleOutR", [this] { CircleOut(idBulletCircleOutR, *pointCircleOut[1]); });
        Attack("GunSlashL", [this] { Slash(0); });
        Attack("GunSlashR", [this] { Slash(1); });
    }

    void DeclareGuns() {
        Gun("AutoGunMix1",
            [this] { return IEScatterGun(dataAutoGunMix[0], mix1Rhythm, mixScatter); });
        Gun("AutoGunMix2",
            [this] { return IEScatterGun(dataAutoGunMix[1], mix2Rhythm, mixScatter); });
        Gun("AutoGunMix3", [this] { return IEAutoGunFlashAttack(dataAutoGunMix[2]); });
        // The index selects both the data and the rhythm, so one declaration covers the whole
        // array. The mixed guns below share a single rhythm instead.
        Guns("AutoGunArrange", dataGunArrangeBullets.size(), [this](size_t gun) {
            return IEVolleyGun(dataGunArrangeBullets[gun], arrangeRhythms[gun]);
        });
        Guns("AutoGunArrangeNoCheck", dataGunArrangeMixBullets.size(), [this](size_t gun) {
            return IEScatterGun(dataGunArrangeMixBullets[gun], arrangeMixRhythm);
        });
        Gun("GunReflexL",
            [this] { return IEAutoGunReflexAttack(dataAutoGunReflex[0], sideRackRate); });
        Gun("GunReflexR",
            [this] { return IEAutoGunReflexAttack(dataAutoGunReflex[1], sideRackRate); });
        // The centre rack asks for no wait between its shots, while the side racks lay theirs out
        // one after another, 0.05 seconds apart.
        Gun("GunReflexC", [this] { return IEAutoGunReflexAttack(dataAutoGunReflex[2], 0); });
        Gun("DroneCheck", [this] { return kit.IEAutoGunCheckAttack(dataGunDrone, droneCadence); });
    }

    // Declares the two carriers. They fly alike and differ in the callback that runs at the point
    // of the split: one bursts a narrow aimed group, the other a full circle.
    void DeclareSplitters() {
        Gun("GunFragments", [this] {
            return IEGunFragmentAttack(dataGunBulletFragments, [this](Vec2 position) {
                kit.BurstFragments(dataFragments, aimedFragments, position, true);
            });
        });
        Gun("GunCirleFragments", [this] {
            return IEGunFragmentAttack(dataGunBulletCirleFragments, [this](Vec2 position) {
                kit.BurstCirleFragments(dataCirleFragments, circleFragments, position);
            });
        });
    }

    Routine IEAttackRound1() override {
        co_await IEOpen("Appear");
        co_await IECycle("Idle1", "Attack1", "Attack2");
    }

    Routine IEAttackRound2() override {
        co_await IEOpen("Transform");
        while (true) {
            co_await IEPlay("Idle2");
            co_await IEPlayOneOf("Attack3", "Attack3.1", "Attack4");
        }
    }

    Routine IEAttackRound3() override {
        co_await IEOpen("Transform");
        while (true) {
            co_await IEPlay("Idle3");
            // The third round draws between the two variants of Attack3 and then always plays
            // Attack4 and Attack5, where the second round picks just one attack from three.
            co_await IEPlayOneOf("Attack3", "Attack3.1");
            co_await IEPlay("Attack4");
            co_await IEPlay("Attack5");
        }
    }

    Routine IEAutoGunFlashAttack(BulletData data) const {
        // Without barrels the routine ends at once, as there would be nothing to pick from.
        // Otherwise the wait comes first, so the first shot leaves two seconds after the start.
        while (!data.barrels.empty()) {
            co_await Seconds(flashWait);
            FireAimed(data, gameRandom.Pick(data.barrels));
        }
    }

    /// Lays out a row of bouncing shots on the children of each barrel, at their depth; later rows
    /// wait longer.
    Routine IEAutoGunReflexAttack(BulletData data, float rate) const {
        float delay = 0;
        // The callback holds a reference to the local delay, so this one set of options serves all
        // rows: shots of the first barrel get 0.25 seconds, the second 0.5, the third 0.75. The
        // local lives in the coroutine frame and stays valid across the waits. Shots without a
        // Bullet_Reflex1 are left as they are.
        FireOptions waiting{.tune = [&delay](Node& bullet) {
            if (const auto bouncer = bullet.Get<Bullet_Reflex1>()) bouncer->delayStartTime = delay;
        }};
        for (const auto& barrel : data.barrels) {
            delay += rackRowDelay;
            for (const auto& point : barrel->Children()) {
                waiting.z = point->Z();
                FireFrom(data, point, 0, waiting);
                co_await Seconds(rate);
            }
        }
    }

    Routine IEGunFragmentAttack(BulletData data, std::function<void(Vec2)> split) const {
        // This method returns before the burst runs, so the lambda must own copies of the data and
        // the splitting options; references to the parameters would dangle.
        return IEBursts(carrierRhythm, [this, data, splitting = kit.Splitting(std::move(split))] {
            FireVolley(data, 0, splitting);
        });
    }

    Routine IEAutoGunFlowerAttack(BulletData data) const {
        while (!data.barrels.empty()) {
            const Ref<Node> barrel = gameRandom.Pick(data.barrels);
            // The count starts afresh with each burst, so three shots turn by 0, -10 and -20.
            // Capturing by reference works here because the routine awaits the burst, which keeps
            // the barrel and the count alive until it is over.
            int fired = 0;
            co_await IEBurst(flowerRhythm, [&] {
                // The barrel's angle is read for each shot, so a flower follows a barrel that
                // turns in the middle of a burst.
                const Shot shot = ShotOf(data, barrel->Angle() + flowerTurn * fired++);
                BossMuzzle::FlashAt(*barrel);
                Bullet_Formation::Fire(flowerId, barrel->Position(), shot);
            });
            co_await Seconds(gameRandom.Range(1.f, 2.f));
        }
    }

    void CircleOut(int id, const Node& point) const {
        ShowRing(id, point.Position(), point.Z(), dmgBulletCircleOut);
    }

    void Slash(size_t side) const {
        // The shots go straight down whatever the angle of the barrel.
        for (const auto& barrel : Only(dataSlash.barrels, side)) {
            FireToward(dataSlash, barrel, straightDown, {.force = BulletForceType::Ally});
        }
    }

    /// Fireballs that are marked still fall after it has been stopped.
    Routine IEAutoSpawnBomb() {
        return IEBursts({1, fireballWait},
                        [this] { Run(IEMarkedBlast(idEffectLockTarget, idEffectExplosion)); });
    }

    /// In pairs: one at each wall, at two different heights.
    Routine IESpawnBlackHolds() const {
        std::array sides{-4.4f, 4.4f};
        std::array heights{-6.f, 0.f, 4.f, -8.f};
        while (true) {
            // Both lists are shuffled, but only the first two heights are used, which is why a
            // pair can never share one. With sides 4.4, -4.4 and heights 0, -8 first, a hole opens
            // at the right wall at 0 and two seconds later one at the left wall at -8.
            gameRandom.Shuffle(sides);
            gameRandom.Shuffle(heights);
            for (size_t hole = 0; hole < sides.size(); ++hole) {
                PoolingManager::Show(idBlackHold, {sides[hole], heights[hole]}, propZ);
                co_await Seconds(blackHoleWait);
            }
        }
    }

    /// The three lanes take turns, in an order that is drawn once.
    Routine IEDropBricks() const {
        const FireOptions tilted{
            .force = BulletForceType::Ally, .z = propZ, .tune = [](Node& brick) {
                // Only the first child is tilted. The brick itself keeps its heading and falls
                // straight, and it must have that child.
                brick.Child(0)->SetLocalAngle(gameRandom.Pick(brickTilts));
            }};
        std::array lanes{-3.5f, 3.5f, 0.f};
        // Shuffled before the loop, the order then repeats: a lane gets its next brick after three
        // waits of 0.6, or 1.8 seconds.
        gameRandom.Shuffle(lanes);
        for (size_t brick = 0;; ++brick) {
            Fire(dataBricks, {lanes[brick % lanes.size()], brickHeight}, straightDown, tilted);
            co_await Seconds(brickWait);
        }
    }

    /// Two scatter guns and the flash gun.
    std::array<BulletData, 3> dataAutoGunMix;
    std::array<BulletData, 3> dataGunArrangeBullets;
    std::array<BulletData, 2> dataGunArrangeMixBullets;
    /// The left, right and centre rack.
    std::array<BulletData, 3> dataAutoGunReflex;
    BulletData dataGunDrone;
    BulletData dataGunBulletFragments;
    BulletData dataFragments;
    BulletData dataGunBulletCirleFragments;
    std::vector<BulletData> dataCirleFragments;
    BulletData dataAutoGunFlower;
    BulletData dataSlash;
    BulletData dataBricks;
    // The left point comes first, then the right one.
    std::array<Ref<Node>, 2> pointCircleOut;
    int idBulletCircleOutL = 0;
    int idBulletCircleOutR = 0;
    float dmgBulletCircleOut = 0;
    int idEffectLockTarget = 92001;
    int idEffectExplosion = 92002;
    int idBlackHold = 92301;

    AttackKit kit{*this};
};

REGISTER_COMPONENT(BossFirePhoenix);

}  // namespace Enemy
