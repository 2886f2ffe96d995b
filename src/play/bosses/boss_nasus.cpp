/*
 * Fights three rounds that are plain sequences of animation triggers, while the shooting hangs on
 * the names registered in DeclareAttacks. Most guns share the attack handle, so starting one
 * replaces the last, and attack2 holds the second gun of a pair. Storms, top guns, laser walls and
 * tosses run without a handle of their own, so the next gun does not cut them short. A sword is
 * moved by a routine on the sword itself, apart from the boss.
 */
#include "app/pool/pooling_manager.h"
#include "engine/animation/bezier_path.h"
#include "play/bosses/frame/phased_boss.h"
#include "play/bosses/parts/boss_muzzle.h"

namespace Enemy {

namespace {

constexpr size_t left = 0;
constexpr size_t right = 1;

constexpr int punchVolleys = 6;
/// They take turns, so that each fills the gaps of the other.
constexpr Fan punchFans[] = {{8, 30}, {7, 30}};
constexpr float punchTurn = -15;

constexpr Rhythm centerBurst{4, 0.15f, 0.4f};
constexpr Rhythm toss{16, 0.01f};
constexpr int tossScatter = 15;
constexpr Rhythm autoGunRhythms[] = {{2, 0.01f, 0.2f}, {4, 0.01f, 0.2f}};
constexpr int autoGunScatter = 60;
constexpr Rhythm eyeBurst{20, 0.02f, 2};
constexpr Rhythm sideGunRhythm{8, 0.15f, 1};
constexpr Rhythm rocketRhythm{1, 2};

constexpr int ringCount = 16;
constexpr float ringStep = 24;
constexpr float ringTack = 60;

constexpr std::array<Vec2, 4> topGunPlaces{{{-4, 7.5f}, {-2, 7.5f}, {2, 7.5f}, {4, 7.5f}}};
constexpr Vec2 shipNose{0, 0.5f};
constexpr Vec2 laserWallPoint{0, 1};
constexpr float swordSpeed = 20;

Routine IEMoveObjectPath(Ref<Node> object, Ref<BezierPath> path) {
    // The path is tested every frame, so the object returns to the pool when the path vanishes as
    // well as when it has been flown. The step is scaled by the frame time: at a speed of 20, a
    // path of length 30 takes about 1.5 seconds at any frame rate. Both references are copies,
    // since the routine outlives the caller's locals.
    for (float distance = 0; path && distance < path->Length(); co_await NextFrame()) {
        distance += swordSpeed * Time::Delta();
        object->SetPosition(path->GetPointAtDistance(distance));
    }
    PoolingManager::PoolObject(object);
}

}  // namespace

/// The desert's guardian: it fights with its fists, then with blades, then with the sun it carries.
class BossNasus final : public PhasedBoss {
public:
    void Describe(Fields& fields) override {
        PhasedBoss::Describe(fields);
        fields("dataPunch", dataPunch)("dataPunchBullet", dataPunchBullet)("dataSlash", dataSlash);
        fields("dataAutoGunCenter", dataAutoGunCenter)("dataTossBullet", dataTossBullet);
        fields("dataAutoGuns", dataAutoGuns)("dataEyeLaser", dataEyeLaser);
        fields("dataCircleBullet", dataCircleBullet)("dataAutoGunLR", dataAutoGunLR);
        fields("dataMixRocket", dataMixRocket);
        fields("idStormBullet", idStormBullet)("idGunTop", idGunTop)("idLaserWall", idLaserWall);
        fields("idSwordBullet", idSwordBullet)("swordPaths", swordPaths);
    }

private:
    void DeclareAttacks() override {
        Attack("PunchL", [this] { OnPunch(left); });
        Attack("PunchR", [this] { OnPunch(right); });
        Attack("PunchStorm", [this] { Run(IEAutoCallStorm()); });
        Attack("PunchBullet", [this] { Restart(attack, IEPunchBullet()); });
        Attack("CallBullet", [this] { Run(IETopGunAttack()); });
        Attack("SlashL", [this] { OnSlash(left); });
        Attack("SlashR", [this] { OnSlash(right); });
        Attack("SlashLR", [this] { OnSlashLR(); });
        Attack("AutoGunCenter", [this] { Restart(attack, IEAutoGunCenter()); });
        Attack("TossBullet", [this] { Run(IETossBulletAttack()); });
        Attack("LaserMove", [this] { Run(IEAutoCallLaserMove()); });
        Gun("EyeLaser", attack, [this] { return IEEyeLaserAttack(); });
        Gun("CircleBullet", attack, [this] { return IECircleBulletAttack(); });
        Attack("SwordBullet", [this] { OnStartSwordBullet(); });

        // The attacks below start a gun in each handle, so their end has to stop both. Stopping
        // attack alone would leave the second gun firing.
        const auto stopBoth = [this] {
            attack.Stop();
            attack2.Stop();
        };
        Attack("AutoGun", [this] { OnStartAutoGun(); }, stopBoth);
        Attack("AutoGunLR", [this] { OnStartAutoGunLR(); }, stopBoth);
    }

    Routine IEAttackRound1() override {
        co_await IEOpen("Appear");
        co_await IECycle("Idle1", "Attack1", "Attack2");
    }

    Routine IEAttackRound2() override {
        co_await IEOpen("Transform2");
        // Plays the three attacks once in a fixed order. After that the cycle repeats Attack3
        // alone, so this is the one place where Attack4 and Attack5 come up.
        for (const char* trigger : std::array{"Idle2", "Attack3", "Attack4", "Attack5"}) {
            co_await IEPlay(trigger);
        }
        co_await IECycle("Idle2", "Attack3");
    }

    Routine IEAttackRound3() override {
        co_await IEOpen("Transform3");
        while (true) {
            co_await IEPlay("Idle3");
            co_await IEPlayOneOf("Attack6", "Attack7");
        }
    }

    // The barrels must be listed left first, then right. With a side missing, at() throws
    // std::out_of_range.
    void OnPunch(size_t side) const { FireFrom(dataPunch, dataPunch.barrels.at(side)); }
    void OnSlash(size_t side) const { FireAimed(dataSlash, dataSlash.barrels.at(side)); }

    void OnSlashLR() const {
        OnSlash(left);
        OnSlash(right);
    }

    Routine IEPunchBullet() const {
        // The remainder picks fans of 8, 7, 8, 7, 8 and 7 shots. Each is followed by 0.3 seconds,
        // so the routine takes 1.8 seconds.
        for (int volley = 0; volley < punchVolleys; ++volley) {
            for (const auto& barrel : dataPunchBullet.barrels) {
                FireFan(dataPunchBullet, barrel, punchFans[volley % 2], punchTurn);
            }
            co_await Seconds(0.3f);
        }
    }

    Routine IEAutoGunCenter() const {
        for (int burst = 0; burst < 2; ++burst) {
            co_await IEBurst(centerBurst, [this] { FireVolley(dataAutoGunCenter); });
        }
    }

    /// Downwards, however the barrels are turned.
    Routine IETossBulletAttack() const {
        return IEBurst(toss, [this] {
            for (const auto& barrel : dataTossBullet.barrels) {
                FireToward(dataTossBullet, barrel, 180 + Stray(tossScatter));
            }
        });
    }

    void OnStartAutoGun() {
        // With fewer than two entries it returns before touching the handles, so whatever they are
        // running goes on.
        if (dataAutoGuns.size() < 2) return;
        Restart(attack, IEScatterGun(dataAutoGuns[0], autoGunRhythms[0], autoGunScatter));
        Restart(attack2, IEScatterGun(dataAutoGuns[1], autoGunRhythms[1], autoGunScatter));
    }

    void OnStartAutoGunLR() {
        Restart(attack, IEScatterGun(dataAutoGunLR, sideGunRhythm));
        Restart(attack2, IEScatterGun(dataMixRocket, rocketRhythm));
    }

    /// A whole burst flies to where the ship was when it began.
    Routine IEEyeLaserAttack() const {
        while (true) {
            // The capture reads AimPoint once, as the burst is built, and the outer loop reads it
            // again for the next one. Headings are worked out at each shot from where the eye is
            // then, so the eyes' fire meets at one point even while they move.
            co_await IEBurst(eyeBurst, [this, point = AimPoint()] {
                for (const auto& eye : dataEyeLaser.barrels) {
                    FireToward(dataEyeLaser, eye, HeadingOf(point - eye->Position()));
                }
            });
        }
    }

    Routine IECircleBulletAttack() const {
        const Ref<Node> barrel = dataCircleBullet.barrels.at(0);
        // Has no end of its own and fires until its handle is stopped or restarted. Odd rings
        // start 24 / 2 = 12 further round, so their shots go between those of the even rings, and
        // they tack the other way.
        for (bool isOdd = false;; isOdd = !isOdd) {
            BossMuzzle::FlashAt(*barrel);
            FireRing(dataCircleBullet, barrel->Position(), ringCount, ringStep,
                     isOdd ? ringStep / 2 : 0, Tacking(isOdd ? -ringTack : ringTack));
            co_await Seconds(0.3f);
        }
    }

    // Props, which do their own harm.

    Routine IEAutoCallStorm() const {
        return IEBursts({1, 8}, [this] {
            // Whole numbers are drawn, so storms appear at whole coordinates. The casts are needed
            // because braces do not allow an int to narrow to a float.
            const Vec2 point{float(gameRandom.Range(-4, 4)), float(gameRandom.Range(-8, -5))};
            PoolingManager::Show(idStormBullet, point, barrelShotZ);
        });
    }

    Routine IEAutoCallLaserMove() const {
        return IEBursts({1, 8.5f},
                        [this] { PoolingManager::Show(idLaserWall, laserWallPoint, barrelShotZ); });
    }

    Routine IETopGunAttack() const {
        // Shuffles a copy, as the table is constant. Each of the four places is used once in a
        // call, and with two seconds after each gun the call lasts eight.
        auto places = topGunPlaces;
        gameRandom.Shuffle(places);
        for (const Vec2 place : places) {
            // The aim is read as each gun appears, so later guns turn to where the ship has moved
            // since the first.
            PoolingManager::Show(idGunTop, place, propZ, HeadingOf(place - AimPoint(shipNose)));
            co_await Seconds(2);
        }
    }

    void OnStartSwordBullet() const {
        if (swordPaths.empty()) return;
        const Ref<BezierPath> path = gameRandom.Pick(swordPaths);
        const Ref<Node> sword = PoolingManager::Show(idSwordBullet, path->GetPointAtDistance(0));
        // On the sword, so that it flies on when the boss loses a life.
        if (sword) sword->Get<ObjectPool>()->Run(IEMoveObjectPath(sword, path));
    }

    BulletData dataPunch;
    BulletData dataPunchBullet;
    BulletData dataSlash;
    BulletData dataAutoGunCenter;
    BulletData dataTossBullet;
    std::vector<BulletData> dataAutoGuns;
    BulletData dataEyeLaser;
    BulletData dataCircleBullet;
    BulletData dataAutoGunLR;
    BulletData dataMixRocket;

    int idStormBullet = 0;
    int idGunTop = 0;
    int idLaserWall = 0;
    int idSwordBullet = 0;
    std::vector<Ref<BezierPath>> swordPaths;

    RoutineHandle attack;
    RoutineHandle attack2;
};

REGISTER_COMPONENT(BossNasus);

}  // namespace Enemy
