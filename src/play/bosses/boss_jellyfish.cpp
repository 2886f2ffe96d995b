/*
 * Runs a stationary boss through three rounds that share one loop, IERound, and differ only in the
 * Round record passed to it. The loop starts the round's basic cycle in the attack handle, plays
 * the idle clip, then draws by weight whether the cycle goes on or a step replaces it. Cycles
 * start their guns in bulletAttack and bulletAttack2, while steps fire from the attack handle
 * itself, so replacing a step ends its loop. Shells that split do so in callbacks, which run when
 * the shell is destroyed.
 */
#include "app/my_library.h"
#include "app/pool/pooling_manager.h"
#include "play/bosses/frame/phased_boss.h"
#include "play/projectiles/hazards/red_zone.h"
#include "play/projectiles/straight/bullet_circle_move.h"
#include "play/projectiles/straight/bullet_slow_down_and_check_target.h"
#include "play/run/game_manager.h"

namespace Enemy {

namespace {

// The weights are relative. With the three steps of rounds one and two the total is 6 + 3 * 3 =
// 15, so the basic cycle goes on 40% of the time and each step has 20%. Round three has six steps
// and a total of 24, which gives 25% and 12.5%. Adding a step makes all the others rarer.
constexpr float attackStateWeight = 6;
constexpr float stepWeight = 3;
constexpr Vec2 circleInPoint{0, 4.5f};

constexpr int wideScatter = 60;
constexpr int narrowScatter = 10;
constexpr Rhythm seekerRhythm{12, 0.15f};
constexpr Rhythm spreadRhythm{3, 0.2f};
constexpr Rhythm circleRhythm{8, 0.1f, 0.5f};
constexpr Rhythm missileRhythm{2, 0.2f, 1.5f};
constexpr Rhythm singleVolleyRhythm{1, 2};
constexpr Rhythm lightningRhythm{3, 1, 3};

/// Six shots from one barrel after another.
struct FanWalk {
    static constexpr int shots = 6;

    float first;
    float step;
    float wait;
};
constexpr FanWalk wideFans{-45, 15, 0.5f};
constexpr FanWalk narrowFans{-15, 5, 0.8f};
/// The seekers of a fan stop on a bow, and each fan further out than the one before.
constexpr float seekerBow[FanWalk::shots] = {-0.4f, -0.2f, 0, 0, -0.2f, -0.4f};
constexpr float seekerFanSpacing = 0.5f;

constexpr int zigZagCount = 8;
constexpr float zigZagFirst = -80;
constexpr float zigZagStep = 20;
constexpr float zigZagTack = 60;

constexpr Fan sweepLanes{9, 15};
/// Counted through all three sweeps, every fifth lane stays open.
constexpr int sweepGapEvery = 5;

}  // namespace

/// A three-life boss that stays where it is. Each round has a basic cycle of guns, which takes
/// turns with a step drawn from the round's list; a step lasts as long as its state's clip.
class BossJellyfish final : public PhasedBoss {
public:
    void Describe(Fields& fields) override {
        PhasedBoss::Describe(fields);
        fields("dataGunBulletSlowToCheck", dataGunBulletSlowToCheck)("lerpDuration", lerpDuration);
        fields("lerpDistance", lerpDistance)("rotateTime", rotateTime);
        fields("dataGunBulletSlowToLinearly", dataGunBulletSlowToLinearly);
        fields("dataGunMissileRotateTowards", dataGunMissileRotateTowards);
        fields("dataGunBulletDropBullets", dataGunBulletDropBullets);
        fields("dataGunBullet3", dataGunBullet3)("dataGunBullet3Child", dataGunBullet3Child);
        fields("dataGunBulletSlowToCheck2", dataGunBulletSlowToCheck2);
        fields("lerpDuration2", lerpDuration2)("lerpDistance2", lerpDistance2);
        fields("rotateTime2", rotateTime2)("dataGunBulletRocket", dataGunBulletRocket);
        fields("dataGunBullet4", dataGunBullet4)("dataGunMissileLock", dataGunMissileLock);
        fields("dataGunMissileRotateTowards2", dataGunMissileRotateTowards2);
        fields("dataGunMissileRotateTowards2Child", dataGunMissileRotateTowards2Child);
        fields("dataGunBulletCircle", dataGunBulletCircle);
        fields("dataGunBulletBigSlow", dataGunBulletBigSlow);
        fields("dataGunBulletLightning", dataGunBulletLightning);
        fields("pointZedZone", pointZedZone)("idZedZone", idZedZone)("dmgZedZone", dmgZedZone);
        fields("idBulletCircleIn", idBulletCircleIn)("dmgBulletCircleIn", dmgBulletCircleIn);
    }

private:
    using Self = BossJellyfish;
    using Step = Routine (Self::*)();

    // The steps are member function pointers and not routines, because a step can be drawn many
    // times and each draw has to start a fresh routine.
    struct Round {
        const char* opening;
        const char* idle;
        Step basic;
        /// A state through which the basic cycle keeps firing.
        const char* attackState;
        std::vector<Step> steps;
    };

    void DeclareAttacks() override {
        Attack("CircleIn", [this] {
            ShowRing(idBulletCircleIn, circleInPoint, barrelShotZ, dmgBulletCircleIn);
        });
    }

    Routine IEAttackRound1() override {
        return IERound(
            {"Appear",
             "Idle1",
             &Self::IEAttackIdle1Basic,
             "Attack1.1",
             {&Self::IEAttackIdle1Type1, &Self::IEAttackIdle1Type2, &Self::IEAttackIdle1Type3}});
    }

    Routine IEAttackRound2() override {
        return IERound(
            {"Transform",
             "Idle2",
             &Self::IEAttackIdle2Basic,
             "Attack1.1",
             {&Self::IEAttackIdle1Type3, &Self::IEAttackIdle1Type4, &Self::IEAttackIdle1Type5}});
    }

    Routine IEAttackRound3() override {
        return IERound(
            {"Transform",
             "Idle3",
             &Self::IEAttackIdle3Basic,
             "Attack1.2",
             {&Self::IEAttackIdle1Type2, &Self::IEAttackIdle1Type3, &Self::IEAttackIdle1Type5,
              &Self::IEAttackIdle1Type6, &Self::IEAttackIdle1Type7, &Self::IEAttackIdle1Type8}});
    }

    // Takes the round by value: a coroutine keeps such a parameter while it is suspended, whereas
    // a reference to the callers' temporary would dangle after the first wait. The loop has no
    // exit, so the round ends only when its routine is stopped from outside.
    Routine IERound(Round round) {
        std::vector weights(round.steps.size() + 1, stepWeight);
        weights[0] = attackStateWeight;
        co_await IEOpen(round.opening);
        while (true) {
            // Also replaces the step left from the pass before. Steps that loop without end rely
            // on this to be stopped.
            Restart(attack, (this->*round.basic)());
            co_await IEPlay(round.idle);
            const int index = MyLibrary::GetRandomIndex(weights);
            // Slot 0 of the weights means going on with the cycle, so the list is shifted by one:
            // index 2 starts steps[1], which is IEAttackIdle1Type2 in round one. On index 0 the
            // handle is left alone and the cycle fires on through the attack state.
            if (index > 0) Restart(attack, (this->*round.steps[index - 1])());
            co_await IEPlay(index > 0 ? round.idle : round.attackState);
        }
    }

    // The basic cycles. Their guns have handles of their own, and so finish when a step cuts in.

    Routine IEAttackIdle1Basic() {
        while (true) {
            Restart(bulletAttack, IEBulletSlowAttack());
            co_await bulletAttack;
            // Unlike the seekers, this gun is not awaited. It gets two seconds from its start, and
            // then the next pass takes over its handle.
            Restart(bulletAttack,
                    IEVolleyGun(dataGunBulletSlowToLinearly, spreadRhythm, wideScatter));
            co_await Seconds(2);
        }
    }

    Routine IEAttackIdle2Basic() {
        while (true) {
            Restart(bulletAttack, IEBulletSlowAttack2());
            co_await bulletAttack;
            Restart(bulletAttack, IEFans(dataGunBulletRocket, wideFans));
            co_await bulletAttack;
            co_await Seconds(3);
        }
    }

    Routine IEAttackIdle3Basic() {
        while (true) {
            // Both guns start before either is awaited, so they fire together and the pause begins
            // when the slower one is done. Each needs its own handle, since a second Restart on
            // the same one would replace the first gun.
            Restart(bulletAttack, IEBulletCircle());
            Restart(bulletAttack2, IEBulletBigSlowAttack());
            co_await bulletAttack;
            co_await bulletAttack2;
            co_await Seconds(3);
        }
    }

    static FireOptions Seeking(float duration, float distance, float standing) {
        return {.tune = [=](Node& bullet) {
            const auto seeker = bullet.Get<BulletSlowDownAndCheckTarget>();
            if (seeker) seeker->SetLerpInfo(duration, distance, standing);
        }};
    }

    Routine IEBulletSlowAttack() const {
        return IEBurst(seekerRhythm, [this] {
            FireVolley(dataGunBulletSlowToCheck, 0,
                       Seeking(lerpDuration, lerpDistance, rotateTime));
        });
    }

    Routine IEBulletSlowAttack2() const {
        return IEFans(dataGunBulletSlowToCheck2, wideFans, [this](int fan, int shot) {
            // With the default lerpDistance2 of 4, the first shot of the second fan gets 4 + 0.5 *
            // 1 - 0.4 = 4.1 and its two middle shots 4.5. seekerBow has an entry for each shot of
            // a FanWalk, so a change to the shot count needs a matching table.
            const float distance = lerpDistance2 + seekerFanSpacing * fan + seekerBow[shot];
            return Seeking(lerpDuration2, distance, rotateTime2);
        });
    }

    Routine IEBulletBigSlowAttack() const {
        return IEFans(dataGunBulletBigSlow, narrowFans, [this](int, int) {
            return FireOptions{.speed = dataGunBulletBigSlow.speed + gameRandom.Range(-0.2f, 0.2f)};
        });
    }

    Routine IEBulletCircle() const {
        const auto whirl = [](Node& bullet) {
            const auto circle = bullet.Get<BulletCircleMove>();
            if (!circle) return;
            // The direction is drawn apart from the size, so the speed lies between 3 and 8 either
            // way round. A single draw from -8 to 8 could come out near zero and leave a bullet
            // that hardly circles.
            const float way = gameRandom.Range(0, 2) == 0 ? 1 : -1;
            circle->RotateSpeed = way * gameRandom.Range(3.f, 8.f);
            circle->Radius = gameRandom.Range(0.6f, 1.4f);
        };
        return IEBurst(circleRhythm,
                       [this, whirl] { FireVolley(dataGunBulletCircle, 0, {.tune = whirl}); });
    }

    // Fires the six shots of a barrel in one frame, then waits, after the last barrel too. Two
    // barrels with wideFans take one second, and an empty list takes no time. The arguments are
    // copies because callers pass temporary lambdas, which are gone before the routine is.
    Routine IEFans(BulletData data, FanWalk walk,
                   std::function<FireOptions(int fan, int shot)> optionsOf = {}) const {
        for (int fan = 0; fan < std::ssize(data.barrels); ++fan) {
            for (int shot = 0; shot < FanWalk::shots; ++shot) {
                FireFrom(data, data.barrels[fan], walk.first + walk.step * shot,
                         optionsOf ? optionsOf(fan, shot) : FireOptions{});
            }
            co_await Seconds(walk.wait);
        }
    }

    // The drawn steps.

    Routine IEAttackIdle1Type1() {
        return IEScatterGun(dataGunMissileRotateTowards, missileRhythm, wideScatter);
    }

    Routine IEAttackIdle1Type2() {
        return IEScatterGun(dataGunBulletDropBullets, singleVolleyRhythm);
    }

    /// Shells that burst into zigzags, which tack the other way from one barrel to the next.
    Routine IEAttackIdle1Type3() {
        while (true) {
            float tack = zigZagTack;
            for (const auto& barrel : dataGunBullet3.barrels) {
                const float heading = barrel->Angle() + Stray(narrowScatter);
                // The heading is drawn once and used twice, so the zigzags spread around the line
                // the shell was fired along. It is captured by value along with tack, which
                // changes sign right after the shot. The boss may be gone when the shell bursts,
                // hence the test of self.
                const auto burst = [self = Ref(this), heading, tack](const Ref<Node>&, Vec2 at) {
                    if (self) self->FireZigZags(at, heading, tack);
                };
                FireToward(dataGunBullet3, barrel, heading, {.onDestroy = burst});
                tack = -tack;
                co_await Seconds(0.5f);
            }
            co_await Seconds(4);
        }
    }

    void FireZigZags(Vec2 position, float heading, float tack) const {
        FireRing(dataGunBullet3Child, position, zigZagCount, zigZagStep, heading + zigZagFirst,
                 Tacking(tack));
    }

    /// Three sweeps to and fro, each stopping one lane short.
    Routine IEAttackIdle1Type4() {
        while (true) {
            // Runs on through the sweeps, so the open lane moves. At eight lanes a sweep, counted
            // from 0, the gaps are lane 4 in the first, lanes 1 and 6 in the second and lane 3 in
            // the third.
            int lanesPassed = 0;
            for (const float turn : std::array{-1.f, 1.f, -1.f}) {
                for (int lane = 0; lane < sweepLanes.count - 1; ++lane) {
                    // Skips the wait as well, so the sweep keeps its beat across a gap.
                    if (++lanesPassed % sweepGapEvery == 0) continue;
                    for (const auto& barrel : dataGunBullet4.barrels) {
                        FireFrom(dataGunBullet4, barrel, turn * sweepLanes.OffsetOf(lane));
                    }
                    co_await Seconds(0.1f);
                }
                co_await Seconds(0.2f);
            }
            co_await Seconds(3);
        }
    }

    Routine IEAttackIdle1Type5() {
        return IEBursts(singleVolleyRhythm, [this] {
            FireVolley(dataGunMissileRotateTowards2, 0,
                       {.onDestroy = Bind(this, &Self::SplitThreeWays)});
        });
    }

    void SplitThreeWays(const Ref<Node>&, Vec2 position) {
        // Three shots 120 apart share out the full circle, and the random start varies their
        // headings from one split to the next.
        FireRing(dataGunMissileRotateTowards2Child, position, 3, 120, gameRandom.Range(0, 180));
    }

    Routine IEAttackIdle1Type6() {
        return IEScatterGun(dataGunMissileLock, missileRhythm, narrowScatter);
    }

    Routine IEAttackIdle1Type7() {
        while (true) {
            co_await IELockOn();
            co_await Seconds(4);
        }
    }

    /// The red zone trails the ship for two seconds, and is then set off.
    Routine IELockOn() const {
        const Ref<Node> ship = GameManager::Player();
        // A ticket, as the zone pools itself when it loses the ship.
        const PoolTicket ticket(ship ? PoolingManager::Show(idZedZone, ship->Position()) : nullptr);
        // Asks the ticket at each use, because the zone can go back to the pool during the wait.
        // Without a ship the ticket is empty, and the routine merely waits its two seconds.
        const auto zone = [&] { return ticket.Get() ? ticket.Get()->Get<RedZone>() : nullptr; };
        // Runs however the routine ends: when the step is cut off during the wait, and also on the
        // normal way out, right after Shoot. It is declared after ticket and zone so that it is
        // destroyed before them and can still use both.
        const Finally callOff([&] {
            if (zone()) zone()->Cancel();
        });
        if (zone()) zone()->SetTarget(pointZedZone, ship, dmgZedZone);
        co_await Seconds(2);
        if (zone()) zone()->Shoot();
    }

    Routine IEAttackIdle1Type8() {
        return IEBursts(lightningRhythm, [this] {
            if (!GameManager::Player()) return FireVolley(dataGunBulletLightning);
            for (const auto& barrel : dataGunBulletLightning.barrels) {
                FireAimed(dataGunBulletLightning, barrel);
            }
        });
    }

    BulletData dataGunBulletSlowToCheck;
    float lerpDuration = 1;
    float lerpDistance = 2;
    float rotateTime = 0.5f;
    BulletData dataGunBulletSlowToLinearly;
    BulletData dataGunMissileRotateTowards;
    BulletData dataGunBulletDropBullets;
    BulletData dataGunBullet3;
    BulletData dataGunBullet3Child;
    BulletData dataGunBulletSlowToCheck2;
    float lerpDuration2 = 2;
    float lerpDistance2 = 4;
    float rotateTime2 = 0.5f;
    BulletData dataGunBulletRocket;
    BulletData dataGunBullet4;
    BulletData dataGunMissileRotateTowards2;
    BulletData dataGunMissileRotateTowards2Child;
    BulletData dataGunBulletCircle;
    BulletData dataGunBulletBigSlow;
    BulletData dataGunMissileLock;
    Ref<Node> pointZedZone;
    int idZedZone = 81071;
    float dmgZedZone = 0;
    BulletData dataGunBulletLightning;
    int idBulletCircleIn = 92006;
    float dmgBulletCircleIn = 0;

    /// The running cycle or step, and the guns that a cycle has started.
    RoutineHandle attack;
    RoutineHandle bulletAttack;
    // Needed by round three alone, whose cycle runs two guns at once.
    RoutineHandle bulletAttack2;
};

REGISTER_COMPONENT(BossJellyfish);

}  // namespace Enemy
