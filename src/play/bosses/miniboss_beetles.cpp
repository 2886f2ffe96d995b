/*
 * A miniboss whose fight is driven by its clips. `DeclareAttacks` ties the event names to guns,
 * most of them run by the attack kit with the records filled in by `Describe` and the rhythms set
 * below. `IEAttack` only takes off; from then on the clips' events start and stop the guns. The
 * bomb zone is the one attack with a routine of its own here.
 */
#include "app/pool/pooling_manager.h"
#include "play/bosses/frame/attack_kit.h"
#include "play/bosses/frame/flying_miniboss.h"
#include "play/bosses/parts/boss_auto_check_bomb_zone.h"
#include "play/run/game_manager.h"

namespace Enemy {

namespace {

constexpr Spray mouthSpray{{24, 0, 0.005f, 2}, 30, 1};
constexpr Spray rocketSpray{{1, 0.5f, 0.5f, 2}};
// Shared by the eye and wing guns, which have separate handles and so can run at the same time.
constexpr Cadence aimedCadence{5, 0, 0.2f, 2};
constexpr Spray rowSpray{{24, 0, 0.06f, 2}};
constexpr Spray seedSpray{{3, 0, 0.4f, 3}, 10};
constexpr float bombWait = 2;

}  // namespace

/// A stag beetle that circles its path. Its clips lead from one attack to the next by themselves.
class MinibossBeetles final : public FlyingMiniboss {
public:
    void Describe(Fields& fields) override {
        FlyingMiniboss::Describe(fields);
        fields("dataAutoGunCheckPlayerFromEye", eye)("dataAutoGunCheckPlayerFromWings", wings);
        fields("dataAutoRockets", rockets)("dataAutoGunArrangeLeftRight", rows);
        fields("dataAutoGunRandomFromMouth", mouth)("dataAutoGunFlower", seedAndFlower);
        fields("idBombZone", idBombZone)("pointControlBomb", pointControlBomb);
        fields("damageBombZone", damageBombZone);
    }

private:
    void DeclareAttacks() override {
        Gun("OnStartAutoGunRandomFromMouth",
            [this] { return kit.IEAutoGunAttack(mouth, mouthSpray); });
        // One routine for each rocket record; the count is read anew whenever the attacks are
        // declared.
        Guns("OnStartAutoRockets", rockets.size(),
             [this](size_t gun) { return kit.IEAutoGunAttack(rockets[gun], rocketSpray); });
        Gun("OnStartAutoGunCheckPlayerFromEye",
            [this] { return kit.IEAutoGunCheckAttack(eye, aimedCadence); });
        Gun("OnStartAutoGunCheckPlayerFromWings",
            [this] { return kit.IEAutoGunCheckAttack(wings, aimedCadence); });
        Gun("OnStartAutoCallBombZone", [this] { return IEAutoCallBombZone(); });
        Gun("OnStartAutoGunArrangeLeftRight",
            [this] { return kit.IEAutoGunAttack(rows, rowSpray); });
        Gun("OnStartAutoGunFlower", [this] {
            // The order matters: the first record is the seed, the second the flower.
            const auto& [seed, flower] = seedAndFlower;
            return kit.IEGunFragmentFormationAttack(seed, flower, seedSpray);
        });
    }

    // Ends once the flight has begun. The guns do not need it to go on, as each runs under its own
    // handle.
    Routine IEAttack() override { return IETakeOff(); }

    Routine IEAutoCallBombZone() const {
        // The wait stands in the loop's step, so `continue` passes through it too and a missing
        // ship cannot make the loop spin. The first marker comes at once, the next 2 seconds
        // later.
        for (;; co_await Seconds(bombWait)) {
            const Ref<Node> ship = GameManager::Player();
            if (!ship || !ship->IsShown()) continue;
            // When the pool has no marker this turn is skipped, and the next is tried after the
            // usual wait.
            if (const Ref<Node> marker = PoolingManager::Show(idBombZone, ship->Position())) {
                marker->Get<BossAutoCheckBombZone>()->SetTarget(pointControlBomb, ship,
                                                                damageBombZone);
            }
        }
    }

    // Works on this boss, whose protected shots it may use as a friend of `BossFrame`.
    AttackKit kit{*this};
    BulletData eye;
    BulletData wings;
    std::vector<BulletData> rockets;
    BulletData rows;
    BulletData mouth;
    std::array<BulletData, 2> seedAndFlower;
    int idBombZone = 0;
    Ref<Node> pointControlBomb;
    float damageBombZone = 0;
};

REGISTER_COMPONENT(MinibossBeetles);

}  // namespace Enemy
