/*
 * Fires pooled laser walls, upright ones for the shots of a volley and one lying across for the
 * firing itself. Both kinds go through `SpawnWall`, which sets a wall up before showing it,
 * because `LaserWall` begins its attack on being enabled. The walls are kept in `allBullets` so
 * that a new start can clear the old ones.
 */
#include "app/pool/pooling_manager.h"
#include "play/weapons/cannons/cannon.h"
#include "play/weapons/cannons/laser_wall.h"
#include "play/weapons/live_shots.h"

/// Each shot raises a laser wall. From rank 1 each firing also lays one across it.
class Cannon4New final : public MultiShotCannon<BulletGun> {
public:
    void Update() override {
        // `FireRound` resets this clock whoever calls it, so the extra firing comes only after 8
        // seconds without one. It takes the place of the base's timer check for that frame.
        const bool isOverdue = Time::Now() - timeLastFire >= autoFireInterval;
        if (isAttack && RankEquipment() >= autoFireRank && isOverdue) return FireRound();
        MultiShotCannon::Update();
    }

    void StartAttack(int level) override {
        // Must precede the base call, which may fire at once and add new walls to the list.
        allBullets.PoolAll();
        MultiShotCannon::StartAttack(level);
    }

private:
    static constexpr int autoFireRank = 4;
    static constexpr float autoFireInterval = 8;
    static constexpr float verticalOffsetY = 0.5f;
    static constexpr float horizontalOffsetY = 1.8f;
    static constexpr float behindGun = 0.5f;
    static constexpr std::array horizontalLengths{0.f, 1.6f, 2.75f, 3.5f};
    static constexpr std::array horizontalDmgMuls{0.f, 0.5f, 0.5f, 0.75f};

    void FireRound() override {
        timeLastFire = Time::Now();
        SpawnHorizontalWall();
        MultiShotCannon::FireRound();
    }

    void SpawnHorizontalWall() {
        const float length = ByRank(horizontalLengths);
        if (length <= 0) return;
        // A horizontal wall grows rightwards from its root, so it starts half its length to the
        // left: a length of 1.6 runs from -0.8 to 0.8 about the gun.
        SpawnWall({-length / 2, horizontalOffsetY}, length, Hitting(ByRank(horizontalDmgMuls)));
    }

    void FireShot(const BulletCallbacks& callbacks) override {
        SpawnWall({0, verticalOffsetY}, 0, callbacks);
    }

    /// Without a `horizontalLength` it is vertical.
    void SpawnWall(Vec2 offset, float horizontalLength, const BulletCallbacks& callbacks) {
        const int id = RankBulletId();
        if (id == noBullet) return;
        const auto shot =
            PoolingManager::GetObject(id, node->Position() + offset, node->Z() + behindGun);
        if (!shot) return;
        if (const auto wall = shot->GetInChildren<LaserWall>(Search::All)) {
            wall->SetOrientation(horizontalLength > 0, horizontalLength);
            wall->SetDamage(node, callbacks.onCollided);
            // It is off if its last owner was hidden.
            wall->node->SetActive(true);
        }
        shot->SetActive(true);
        allBullets.Add(shot);
    }

    float timeLastFire = 0;
    LiveShots allBullets;
};

REGISTER_COMPONENT(Cannon4New);
