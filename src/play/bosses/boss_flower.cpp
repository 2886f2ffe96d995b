/*
 * Runs a plant boss whose guns are grouped on six shared handles. Clip triggers start the attacks
 * by name, and most of them are timed by IEBursts, which calls a lambda for each volley; the
 * flower, bomb and rocket guns have loops of their own. Shells and poison drops carry a callback
 * that leaves fragments or an effect where they split. Vines run outside the handles, so no stop
 * call here reaches them. The second and third rounds are one routine with different opening
 * idles.
 */
#include "app/pool/pooling_manager.h"
#include "play/bosses/frame/attack_kit.h"
#include "play/bosses/frame/phased_boss.h"
#include "play/bosses/parts/boss_muzzle.h"
#include "play/bosses/vines/train_genarator.h"
#include "play/projectiles/carriers/bullet_formation.h"

namespace Enemy {

namespace {

constexpr Rhythm sineRhythm{4, 0.4f, 0.5f};
constexpr Rhythm sineString{8, 0.04f};
constexpr int sineIds[] = {81105, 81109};

constexpr Rhythm circleRhythm{6, 0.06f, 0.06f};
/// One for each barrel.
constexpr int circleIds[] = {81110, 81111};
constexpr int circleScatter = 5;

// One id for each layer of a flower, fired in this order; the first and the last layer look the
// same.
constexpr int flowerIds[] = {81108, 81114, 81108};
constexpr float flowerTurn = -2;

// One rhythm for each gun in dataAutoGunMix: a slow one and a fast one.
constexpr Rhythm mixRhythms[] = {{2, 0.4f, 0.4f}, {6, 0.04f, 0.2f}};
constexpr int mixScatter = 30;

constexpr Rhythm shellRhythm{1, 0.8f, 0.4f};
constexpr int shellScatter = 15;
constexpr Burst fragmentRing{.number = 8, .angleRange = 360, .isTurned = false};

constexpr Rhythm poisonRhythm{2, 0.2f, 2};
constexpr int poisonScatter = 30;

constexpr Rhythm arrangeRhythm{3, 0.4f, 3};
constexpr Fan arrangeFan{3, 4};
constexpr float arrangeTurn = -2;
constexpr float bombAngle = 12.5f;
// The heading offset of each round of rockets, swinging from one side of the barrel to the other.
constexpr float rocketAngles[] = {-3, -1, 1};

constexpr int vineId = 92012;
constexpr float vineX = 5.4f;
constexpr float vineZ = 8;

Wait LongRest() { return Seconds(gameRandom.Range(3.f, 5.f)); }

// Works on its own copy, so the gun's data keeps its id and can serve the next shot unchanged.
BulletData WithId(BulletData data, int id) {
    data.id = id;
    return data;
}

// Puts a vine at each side wall, the right one a frame after the left.
Routine IESpawnVines() {
    PoolingManager::Show(vineId, {-vineX, 0}, vineZ);
    co_await NextFrame();
    PoolingManager::Show(vineId, {vineX, 0}, vineZ);
}

}  // namespace

/// A carnivorous plant that fills the field with seeds, spores and vines.
class BossFlower final : public PhasedBoss {
public:
    void Describe(Fields& fields) override {
        PhasedBoss::Describe(fields);
        fields("dataAutoGunSineWave", dataAutoGunSineWave)("dataAutoGunCircle", dataAutoGunCircle);
        fields("dataAutoGunFlash", dataAutoGunFlash)("dataAutoGunFlower", dataAutoGunFlower);
        fields("dataAutoGunMix", dataAutoGunMix)("dataGunBulletFragments", dataGunBulletFragments);
        fields("dataFragments", dataFragments)("dataGunPoisonBullets", dataGunPoisonBullets);
        fields("idPoisionFx", idPoisionFx)("dataGunArrangeBullets", dataGunArrangeBullets);
        fields("dataGunDropBomb", dataGunDropBomb)("dataGunRockets", dataGunRockets);
        fields("allTrainGenarators", allTrainGenarators);
    }

private:
    void DeclareAttacks() override {
        // Guns from different rounds reuse the same handles: attack serves the sine wave and the
        // fragments, attack3 the flash gun and both arranged guns. When adding a gun, choose a
        // handle that no gun meant to fire at the same time is using.
        Gun("AutoGunSineWave", attack, [this] { return IEAutoGunSineWaveAttack(); });
        Gun("AutoGunCirle", attack2, [this] { return IEAutoGunCircleAttack(); });
        Gun("AutoGunFlash", attack3, [this] { return IEAutoGunFlashAttack(); });
        Gun("AutoGunFlower", attack4, [this] { return IEAutoGunFlowerAttack(); });
        // Two routines make up this attack, so it needs a start and a stop of its own instead of a
        // single handle.
        Attack("AutoGunMix", [this] { OnStartAutoGunMix(); }, [this] { OnStopAutoGunMix(); });
        Gun("GunFragments", attack, [this] { return IEGunFragmentAttack(); });
        Gun("GunPoison", attack2, [this] { return IEGunPoisonBulletsAttack(); });
        Gun("GunArrange", attack3, [this] { return IEGunArrangeBullets(); });
        Gun("GunArrange2", attack3, [this] { return IEGunArrangeBullets(); });
        Gun("GunDropBomb", attack4, [this] { return IEGunDropBombAttack(); });
        // attack6 also holds the second mixed gun, so stopping AutoGunMix stops whatever that
        // handle is running.
        Gun("GunRockets", attack6, [this] { return IEGunRockets(); });
        Attack("SpawnVines", [this] { Run(IESpawnVines()); });
        Attack("SpawnMoveVines", [this] { Run(IESpawnMoveVines()); });
    }

    Routine IEAttackRound1() override {
        co_await IEOpen("Appear");
        co_await IECycle("Idle1", "Attack1", "Attack2");
    }

    Routine IEAttackRound2() override { return IELateRound("Idle2", "Attack3"); }
    Routine IEAttackRound3() override { return IELateRound("Idle3", "Idle2.2"); }

    // The triggers may be plain pointers because the callers pass string literals, which outlive
    // any suspension of the coroutine.
    Routine IELateRound(const char* first, const char* second) {
        co_await IEOpen("Transform");
        co_await IECycle(first, second, "Attack4.1", "Attack4.2", "Attack4.3", "Attack4.4");
    }

    Routine IEAutoGunSineWaveAttack() {
        return IEBursts(sineRhythm, [this] {
            // Each barrel's string runs as its own routine, so the strings leave side by side and
            // the burst does not wait for them to finish.
            for (const auto& barrel : dataAutoGunSineWave.barrels) Run(IEStringBulletShoot(barrel));
        });
    }

    /// The string follows its barrel, but keeps its heading.
    Routine IEStringBulletShoot(Ref<Node> barrel) const {
        // The id is drawn once here, so all shots of a string look alike. The data, barrel and
        // angle are then captured by value, since this method returns before the burst fires.
        const BulletData data = WithId(dataAutoGunSineWave, gameRandom.Pick(sineIds));
        const float angle = barrel->Angle() + 10 * Stray(5);
        return IEBurst(sineString, [this, data, barrel, angle] {
            FireToward(data, barrel, angle, {.speed = 4, .lifetime = 10});
        });
    }

    Routine IEAutoGunCircleAttack() const {
        return IEBursts(circleRhythm, [this] {
            const Barrels& barrels = dataAutoGunCircle.barrels;
            // The smaller of the two sizes bounds the loop: a third barrel would stay silent, and
            // a single barrel would use only the first id.
            for (size_t side = 0; side < std::min(barrels.size(), std::size(circleIds)); ++side) {
                FireFrom(WithId(dataAutoGunCircle, circleIds[side]), barrels[side],
                         Stray(circleScatter));
            }
        });
    }

    Routine IEAutoGunFlashAttack() const {
        return IEBursts({1, 2}, [this] {
            const Barrels& barrels = dataAutoGunFlash.barrels;
            // The check sits inside the volley, so an empty list skips a shot without picking from
            // nothing, and the routine goes on.
            if (!barrels.empty()) FireAimed(dataAutoGunFlash, gameRandom.Pick(barrels));
        });
    }

    Routine IEAutoGunFlowerAttack() const {
        while (true) {
            // One barrel is kept for the whole flower. Its three layers turn by 0, -2 and -4 from
            // the barrel's current angle, 0.3 seconds apart, and the long rest of 3 to 5 seconds
            // follows.
            const Ref<Node> barrel = gameRandom.Pick(dataAutoGunFlower.barrels);
            for (size_t layer = 0; layer < std::size(flowerIds); ++layer) {
                const Shot shot = ShotOf(dataAutoGunFlower, barrel->Angle() + flowerTurn * layer);
                BossMuzzle::FlashAt(*barrel);
                Bullet_Formation::Fire(flowerIds[layer], barrel->Position(), shot, 0, barrel->Z());
                co_await Seconds(0.3f);
            }
            co_await LongRest();
        }
    }

    void OnStartAutoGunMix() {
        // Each mixed gun takes the data and the rhythm of the same index and has its own handle,
        // so the two fire independently.
        Restart(attack5, IEScatterGun(dataAutoGunMix[0], mixRhythms[0], mixScatter));
        Restart(attack6, IEScatterGun(dataAutoGunMix[1], mixRhythms[1], mixScatter));
    }

    void OnStopAutoGunMix() {
        attack5.Stop();
        attack6.Stop();
    }

    Routine IEGunFragmentAttack() const {
        FireOptions shell = kit.Splitting([this](Vec2 position) {
            kit.BurstCirleFragments(dataFragments, fragmentRing, position);
        });
        // The lambda owns a copy of the options and rewrites speed and lifetime before each shot,
        // which is why it is mutable. The splitting callback stays the same for all shells.
        return IEBursts(shellRhythm, [this, shell]() mutable {
            for (const auto& barrel : dataGunBulletFragments.barrels) {
                shell.speed = gameRandom.Range(8.f, 12.f);
                shell.lifetime = gameRandom.Range(1.5f, 2.f);
                FireFrom(dataGunBulletFragments, barrel, Stray(shellScatter), shell);
            }
        });
    }

    Routine IEGunPoisonBulletsAttack() const {
        FireOptions drop = kit.Splitting(
            [this](Vec2 position) { PoolingManager::Show(idPoisionFx, position, barrelShotZ); });
        // Drops all live equally long, so the random speed alone decides how far each one gets.
        drop.lifetime = 2;
        return IEBursts(poisonRhythm, [this, drop]() mutable {
            for (const auto& barrel : dataGunPoisonBullets.barrels) {
                drop.speed = gameRandom.Range(8.f, 16.f);
                FireFrom(dataGunPoisonBullets, barrel, Stray(poisonScatter), drop);
            }
        });
    }

    Routine IEGunArrangeBullets() const {
        return IEBursts(arrangeRhythm, [this] {
            for (const auto& barrel : dataGunArrangeBullets.barrels) {
                FireFan(dataGunArrangeBullets, barrel, arrangeFan, arrangeTurn);
            }
        });
    }

    Routine IEGunDropBombAttack() const {
        while (true) {
            const Ref<Node> barrel = gameRandom.Pick(dataGunDropBomb.barrels);
            // The pair brackets the target: one bomb 12.5 degrees to each side of the aim, 25
            // apart.
            FireAimed(dataGunDropBomb, barrel, -bombAngle);
            FireAimed(dataGunDropBomb, barrel, bombAngle);
            co_await LongRest();
        }
    }

    Routine IEGunRockets() const {
        while (true) {
            // All barrels fire at one offset before the next begins. Two barrels make six rockets
            // half a second apart, then three seconds more, so a round takes 6 seconds.
            for (const float offset : rocketAngles) {
                for (const auto& barrel : dataGunRockets.barrels) {
                    FireFrom(dataGunRockets, barrel, offset);
                    co_await Seconds(0.5f);
                }
            }
            co_await Seconds(3);
        }
    }

    Routine IESpawnMoveVines() const {
        for (const auto& train : allTrainGenarators) {
            train->node->SetActive(true);
            // The number of paths is the upper end of the draw and is itself left out, so the
            // result is a valid index as long as the train has a path.
            train->SetPath(gameRandom.Range(0, train->NumberPaths()));
            co_await Seconds(1.5f);
        }
    }

    BulletData dataAutoGunSineWave;
    BulletData dataAutoGunCircle;
    BulletData dataAutoGunFlash;
    BulletData dataAutoGunFlower;
    std::array<BulletData, 2> dataAutoGunMix;
    BulletData dataGunBulletFragments;
    std::vector<BulletData> dataFragments;
    BulletData dataGunPoisonBullets;
    int idPoisionFx = 0;
    BulletData dataGunArrangeBullets;
    BulletData dataGunDropBomb;
    BulletData dataGunRockets;
    // These are set active one after another, 1.5 seconds apart, in the order of this list.
    std::vector<Ref<TrainGenarator>> allTrainGenarators;

    AttackKit kit{*this};
    // Shared by the guns as set out in DeclareAttacks; attack5 is the only one with a single user.
    RoutineHandle attack;
    RoutineHandle attack2;
    RoutineHandle attack3;
    RoutineHandle attack4;
    RoutineHandle attack5;
    RoutineHandle attack6;
};

REGISTER_COMPONENT(BossFlower);

}  // namespace Enemy
