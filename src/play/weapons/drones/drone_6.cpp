#include "data/drone_wing_state.h"
#include "play/projectiles/bullet.h"
#include "play/projectiles/lasers/beam.h"
#include "play/weapons/secondary_weapon.h"

/// Sweeps a beam to the right, to the left and back, then rests; after a series of sweeps it rests
/// longer. Stopping it freezes the sweep and leaves a lit beam on.
class Drone6 final : public Component, public SecondaryWeapon<DataBalanceDrone6>, public IAttack {
public:
    Drone6() : SecondaryWeapon(&GunSetupData::increaseDroneDamage) {}

    void Describe(Fields& fields) override {
        DescribeWeapon(fields);
        fields("parentWeapon", parentWeapon)("parentRotate", parentRotate)("turnRate", turnRate);
        fields("bulletSweepLayer", bulletSweepLayer);
    }

    void Setup(const GunSetupData& gunSetupData) override {
        EquippedWeapon::Setup(gunSetupData);
        if (const auto beam = parentWeapon->GetInChildren<Beam>(Search::All)) {
            beam->impactCallback = [this](const Ref<Node>& object) { HitEnemy(object); };
        }
    }

    void Update() override {
        if (!isAttack || !shotData || Time::Now() < timeToShot) return;
        Shoot();
        if (RankEquipment() >= erasingRank && parentWeapon->IsActive()) SweepEnemyBullets();
    }

    void StartAttack(int /*level*/) override { isAttack = true; }
    void StopAttack() override { isAttack = false; }
    void UpdateLevel(int /*level*/) override {}

private:
    /// Where each leg of a sweep ends, in sweep angles.
    static constexpr std::array legEnds{-1.f, 1.f, 0.f};
    static constexpr float degreesPerSecond = 20;
    static constexpr std::array sweepAngle{16.f, 24.f};
    static constexpr std::array extraTurns{0, 0, 1};
    static constexpr std::array restShare{1.f, 1.f, 1.f, 0.8f};
    static constexpr int erasingRank = 4;
    static constexpr float sweepBeamWidth = 0.6f;
    static constexpr float sweepBeamLength = 12;

    void Shoot() {
        parentWeapon->SetActive(true);
        const float legEnd = legEnds[countScan] * ByRank(sweepAngle);
        rotation = MoveTowards(rotation, legEnd, degreesPerSecond * Time::Delta());
        parentRotate->SetAngle(rotation);
        if (rotation == legEnd && ++countScan == legEnds.size()) EndSweep();
    }

    void EndSweep() {
        parentWeapon->SetActive(false);
        countScan = 0;
        float rest = shotData->shotRate * ByRank(restShare) / DroneWingState::FireRateMultiplier;
        if (++countTurn >= shotData->turnNumber + ByRank(extraTurns)) {
            countTurn = 0;
            rest = std::max(rest, turnRate);
        }
        timeToShot = Time::Now() + rest;
    }

    void SweepEnemyBullets() const {
        const Vec2 center = parentRotate->Position() + parentRotate->Up() * (sweepBeamLength / 2);
        for (const auto& collider : Physics::OverlapBox(center, {sweepBeamWidth, sweepBeamLength},
                                                        rotation, bulletSweepLayer)) {
            RevokeEnemyBullet(*collider->node);
        }
    }

    /// Holds the beam.
    Ref<Node> parentWeapon;
    Ref<Node> parentRotate;
    /// Seconds of rest after a series.
    float turnRate = 0;
    LayerMask bulletSweepLayer;

    bool isAttack = false;
    float timeToShot = 0;
    float rotation = 0;
    /// Legs done of this sweep, and sweeps done of this series.
    size_t countScan = 0;
    int countTurn = 0;
};

REGISTER_COMPONENT(Drone6);
