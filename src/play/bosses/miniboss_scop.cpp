/*
 * Runs the fight as one routine: two passes, each of wing guns, plasma and laser, then a gun drawn
 * at random. Within a pass the plasma runs beside the wing volleys and is stopped with them. The
 * missile salvo has its handle in a member, because it outlives the pass that starts it. The laser
 * is a single beam, moved and turned every frame by IELaserAttack, while the other guns fire
 * through the shared burst and volley helpers.
 */
#include "play/bosses/frame/sequenced_miniboss.h"
#include "play/projectiles/lasers/physics_laser.h"

namespace Enemy {

namespace {

constexpr int wingPasses = 6;
constexpr Rhythm wingRhythm{6, 0.08f, 0.5f};
constexpr float plasmaDelay = 1;
constexpr Rhythm plasmaRhythm{6, 2};
constexpr Rhythm missileRhythm{2, 0.4f, 4};
constexpr Rhythm reflexRhythm{6, 1};

constexpr Rhythm mixRhythm{3, 0.35f};
constexpr int mixCount = 10;
constexpr float mixStep = 15;
// Ten shots, 15 degrees apart, run from -255 to -255 + 15 * 9 = -120.
constexpr float mixFirstHeading = -255;

constexpr int curvePasses = 3;
constexpr Rhythm curveRhythm{8, 0.1f};
constexpr float curvePassRest = 0.35f;
// Paired by index with allIdCurveBullet: 50 degrees to either side of 180, then 180 itself.
constexpr float curveHeadings[] = {130, 230, 180};

constexpr int laserShots = 3;
constexpr float laserShotTime = 2.5f;
/// The shares of the way to the ship, and back to the sting, that the laser covers in a second.
constexpr float laserAimRate = 2;
// Four times the aim's rate, so the beam keeps close to the sting while its aim trails. At 60
// frames a second it closes about 8 / 60 = 0.13 of the gap in a frame, against 0.03 for the aim.
constexpr float laserRootRate = 8;

}  // namespace

/// A winged scorpion: wing guns and plasma, then the laser in its sting, twice over, and one of
/// three other guns. From the first laser on it also keeps up a missile salvo.
class MinibossScop final : public SequencedMiniboss {
public:
    void Describe(Fields& fields) override {
        SequencedMiniboss::Describe(fields);
        fields("dataWingGun", dataWingGun)("dataPlasma", dataPlasma)("dataMixGun", dataMixGun);
        fields("laserPoint", laserPoint)("laser", laser)("layerPhysics", layerPhysics);
        fields("dmgLaser", dmgLaser)("dataCurveGun", dataCurveGun);
        fields("allIdCurveBullet", allIdCurveBullet)("dataReflexGun", dataReflexGun);
        fields("dataMissileGun", dataMissileGun);
    }

private:
    Routine IEAttack() override {
        co_await IETakeOff();
        while (true) {
            co_await IEPass();
            co_await IEWindUp("Wings");
            co_await IEPass();
            co_await IEDrawnGun();
            co_await IEWindUp("Wings");
        }
    }

    Routine IEPass() {
        // Runs beside the wing volleys and is cut off when the last one ends, even in the middle
        // of its own volley.
        RoutineHandle plasma = Run(IEPlasmaAttack());
        for (int pass = 0; pass < wingPasses; ++pass) co_await IEVolleyGun(dataWingGun, wingRhythm);
        plasma.Stop();
        co_await IEWindUp("Sting");
        // A salvo may still be running from an earlier pass; the check keeps a second one from
        // starting on top of it.
        if (!missiles.IsRunning()) missiles = Run(IEScatterGun(dataMissileGun, missileRhythm));
        for (int shot = 0; shot < laserShots; ++shot) co_await IELaserAttack();
    }

    Routine IEDrawnGun() {
        // Pose and gun are drawn together as one pair. The pointer type is const, so a gun added
        // here must be a const method.
        static constexpr std::pair<const char*, Routine (MinibossScop::*)() const> guns[] = {
            {"Fan", &MinibossScop::IEMixGunAttack},
            {"Curves", &MinibossScop::IECurveGunAttack},
            {"Bouncers", &MinibossScop::IEReflexGunAttack},
        };
        const auto [pose, gun] = gameRandom.Pick(guns);
        co_await IEWindUp(pose);
        co_await (this->*gun)();
    }

    Routine IEPlasmaAttack() const {
        // Holds the plasma back so that the wing guns open alone.
        co_await Seconds(plasmaDelay);
        co_await IEVolleyGun(dataPlasma, plasmaRhythm);
    }

    /// One shot, which sweeps after the ship with a lag.
    Routine IELaserAttack() const {
        Node& beam = *laser->node;
        layerPhysics->SetDamage(dmgLaser);
        // The beam is placed at the sting before it is switched on, so it doesn't show where the
        // last shot left it.
        beam.SetPosition(laserPoint->Position());
        beam.SetActive(true);
        laser->SetTrigger("Attack");
        // Each shot starts aimed at the ship and only then begins to lag behind it.
        Vec2 posPlayer = AimPoint();
        for (float time = 0; time < laserShotTime; time += Time::Delta()) {
            // Covers a share of the remaining distance, not a fixed step: the further the ship
            // gets away, the faster the aim follows.
            posPlayer = Lerp(posPlayer, AimPoint(), laserAimRate * Time::Delta());
            beam.SetPosition(
                Lerp(beam.Position(), laserPoint->Position(), laserRootRate * Time::Delta()));
            // Worked out after the move, so the angle fits the beam's new position.
            beam.SetAngle(HeadingOf(posPlayer - beam.Position()));
            co_await NextFrame();
        }
        // A frame's rest between two shots.
        co_await NextFrame();
    }

    Routine IEMixGunAttack() const {
        return IEBurst(mixRhythm, [this] {
            for (const auto& barrel : dataMixGun.barrels) {
                for (int shot = 0; shot < mixCount; ++shot) {
                    // The headings are fixed; this fan doesn't aim at the ship.
                    FireToward(dataMixGun, barrel, mixFirstHeading + mixStep * shot);
                }
            }
        });
    }

    Routine IECurveGunAttack() const {
        for (int pass = 0; pass < curvePasses; ++pass) {
            for (const auto& barrel : dataCurveGun.barrels) {
                // Each barrel finishes its eight bursts before the next begins; the rest comes
                // once all the barrels have had their turn.
                co_await IEBurst(curveRhythm, [&] { FireCurves(barrel); });
            }
            co_await Seconds(curvePassRest);
        }
    }

    void FireCurves(const Ref<Node>& barrel) const {
        // A copy, because the id changes with every curve and the described record must stay as it
        // is.
        BulletData data = dataCurveGun;
        // The shorter list decides: two ids use only 130 and 230, ids past the third are ignored,
        // and an empty list fires nothing.
        const size_t count = std::min(allIdCurveBullet.size(), std::size(curveHeadings));
        for (size_t index = 0; index < count; ++index) {
            data.id = allIdCurveBullet[index];
            FireToward(data, barrel, curveHeadings[index]);
        }
    }

    Routine IEReflexGunAttack() const { return IEVolleyGun(dataReflexGun, reflexRhythm); }

    BulletData dataWingGun;
    BulletData dataPlasma;
    Ref<Node> laserPoint;
    Ref<Animator> laser;
    Ref<Physics_Laser> layerPhysics;
    float dmgLaser = 100;
    BulletData dataMixGun;
    BulletData dataCurveGun;
    /// One for each of the curving gun's three headings, in place of its record's id.
    std::vector<int> allIdCurveBullet;
    BulletData dataReflexGun;
    BulletData dataMissileGun;
    // Kept from pass to pass, so that IEPass can tell whether the last salvo is over.
    RoutineHandle missiles;
};

REGISTER_COMPONENT(MinibossScop);

}  // namespace Enemy
