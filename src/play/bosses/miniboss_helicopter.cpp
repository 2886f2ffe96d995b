/*
 * Drives the whole fight from one routine, which awaits each weapon in turn instead of declaring
 * named attacks. A round is a strafe, a second strafe, the big gun and one weapon drawn at random,
 * with a wind-up pose before each change. Two weapons also run a second routine beside the main
 * one: the strafe cuts its auto gun short, while the barrage waits for its missiles to finish.
 */
#include "play/bosses/frame/sequenced_miniboss.h"

namespace Enemy {

namespace {

constexpr float autoGunTime = 1.5f;
// The time for one barrel's whole burst, not for one shot.
constexpr float autoBarrelTime = 0.1f;
constexpr int autoScatter = 10;
constexpr Rhythm wingRhythm{15, 0.05f, 0.5f};
constexpr Rhythm bigGunRhythm{6, 0.08f};
constexpr Rhythm flashRhythm{20, 0.01f};
constexpr Rhythm arrangedRhythm{4, 0.25f};
constexpr Rhythm wingArrangedRhythm{10, 0.2f};
constexpr float rocketWait = 0.2f;
constexpr float missileWait = 0.4f;
constexpr float shellWait = 0.4f;

}  // namespace

/// A gunship: two strafing passes, its cannon, then one of four heavier weapons.
class MinibossHelicopter final : public SequencedMiniboss {
public:
    void Describe(Fields& fields) override {
        SequencedMiniboss::Describe(fields);
        fields("dataAutoGun", dataAutoGun)("dataWingGun", dataWingGun)("dataBigGun", dataBigGun);
        fields("dataFlashGun", dataFlashGun)("dataGunArranged", dataGunArranged);
        fields("dataRocketGun", dataRocketGun)("dataMissileGun", dataMissileGun);
        fields("dataFragmentGun", dataFragmentGun)("dataFragmentChild", dataFragmentChild);
        fields("dataWingGunArranged", dataWingGunArranged);
    }

private:
    Routine IEAttack() override {
        co_await IETakeOff();
        while (true) {
            co_await IEStrafe();
            co_await IEWindUp("Strafe");
            co_await IEStrafe();
            co_await IEWindUp("BigGun");
            co_await IEVolleyGun(dataBigGun, bigGunRhythm);
            co_await IEDrawnGun();
            co_await IEWindUp("Strafe");
        }
    }

    Routine IEStrafe() {
        // With barrels to fire from, this gun never ends by itself, so it runs beside the wait and
        // is stopped by its handle after 1.5 seconds. The wing volleys start only then.
        RoutineHandle autoGun = Run(IEAutoGunAttack());
        co_await Seconds(autoGunTime);
        autoGun.Stop();
        for (int pass = 0; pass < 2; ++pass) co_await IEVolleyGun(dataWingGun, wingRhythm);
    }

    Routine IEDrawnGun() {
        // Each pose stands beside the gun it announces, so one draw picks both and they can't get
        // out of step. A new weapon needs only a row here and a method of the same signature.
        static constexpr std::pair<const char*, Routine (MinibossHelicopter::*)()> guns[] = {
            {"FlashGun", &MinibossHelicopter::IEFlashGunAttack},
            {"Rockets", &MinibossHelicopter::IERocketGunAttack},
            {"Shells", &MinibossHelicopter::IEFragmentGunAttack},
            {"Barrage", &MinibossHelicopter::IEWingGunArrangedAttack},
        };
        const auto [pose, gun] = gameRandom.Pick(guns);
        co_await IEWindUp(pose);
        co_await (this->*gun)();
    }

    Routine IEAutoGunAttack() const {
        // Checking for barrels in the loop condition ends the routine when there are none; a bare
        // endless loop would then spin without ever reaching an await.
        while (!dataAutoGun.barrels.empty()) {
            for (const auto& barrel : dataAutoGun.barrels) {
                const int number = gameRandom.Range(3, 7);
                // The more shots, the closer together: 5 shots come 0.1 / 5 = 0.02 seconds apart,
                // 4 come 0.025 apart, and the burst takes about as long either way.
                co_await IEBurst({number, autoBarrelTime / number},
                                 [&] { FireFrom(dataAutoGun, barrel, Stray(autoScatter)); });
            }
        }
    }

    /// A stream at where the ship was when it began, then a fan.
    Routine IEFlashGunAttack() {
        // Read once, so the stream doesn't follow the ship. The heading is still worked out for
        // each shot from where the barrel is now, which keeps every barrel trained on that one
        // point.
        const Vec2 posPlayer = AimPoint();
        co_await IEBurst(flashRhythm, [&] {
            for (const auto& barrel : dataFlashGun.barrels) {
                FireToward(dataFlashGun, barrel, HeadingOf(posPlayer - barrel->Position()));
            }
        });
        co_await IEVolleyGun(dataGunArranged, arrangedRhythm);
    }

    Routine IERocketGunAttack() { return IERipple(dataRocketGun, rocketWait); }

    Routine IEFragmentGunAttack() {
        // Each shell carries this callback, and OnShellSpent turns the place where the shell ended
        // into shrapnel.
        const FireOptions bursting{.onDestroy = Bind(this, &MinibossHelicopter::OnShellSpent)};
        for (const auto& barrel : dataFragmentGun.barrels) {
            FireMuzzles(dataFragmentGun, *barrel, bursting);
            co_await Seconds(shellWait);
        }
    }

    Routine IEWingGunArrangedAttack() {
        // The missiles ripple while the wing guns fire. With six missile barrels they take about 6
        // x 0.4 = 2.4 seconds, against about 2 for the ten bursts.
        const RoutineHandle missiles = Run(IERipple(dataMissileGun, missileWait));
        co_await IEBurst(wingArrangedRhythm, [this] {
            for (const auto& barrel : dataWingGunArranged.barrels) {
                FireMuzzles(dataWingGunArranged, *barrel);
            }
        });
        // Without this wait the next wind-up could begin with missiles still to be launched.
        co_await missiles;
    }

    /// One shot from each barrel in turn.
    Routine IERipple(BulletData data, float wait) const {
        // The record is a by-value parameter, so the coroutine keeps its own copy and this loop
        // can go on using it across the waits.
        for (const auto& barrel : data.barrels) {
            FireFrom(data, barrel);
            co_await Seconds(wait);
        }
    }

    /// One shot from each child of the barrel.
    void FireMuzzles(const BulletData& data, const Node& barrel,
                     const FireOptions& options = {}) const {
        // A barrel without children fires nothing.
        for (const auto& muzzle : barrel.Children()) FireFrom(data, muzzle, 0, options);
    }

    // Only the position is needed; the shell's node is ignored.
    void OnShellSpent(const Ref<Node>&, Vec2 position) {
        FireShrapnel(dataFragmentChild, position);
    }

    BulletData dataAutoGun;
    BulletData dataWingGun;
    BulletData dataBigGun;
    BulletData dataFlashGun;
    BulletData dataGunArranged;
    BulletData dataRocketGun;
    BulletData dataFragmentGun;
    BulletData dataFragmentChild;
    BulletData dataWingGunArranged;
    BulletData dataMissileGun;
};

REGISTER_COMPONENT(MinibossHelicopter);

}  // namespace Enemy
