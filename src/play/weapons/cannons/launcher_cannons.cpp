// Cannons that send something towards each point of a set. They have a set for each rank.

#include "app/pool/pooling_manager.h"
#include "play/weapons/cannons/bullet_police.h"
#include "play/weapons/cannons/cannon.h"
#include "play/weapons/live_shots.h"

namespace {

// Both cannons take their aim from here. `RankSet` picks one node out of `parentPoints`, and the
// children of that node are the points.
class LauncherCannon : public StarCannon<BulletGun> {
public:
    void Describe(Fields& fields) override {
        StarCannon::Describe(fields);
        fields("parentPoints", parentPoints);
    }

protected:
    /// Where they are now, in the world.
    std::vector<Vec2> AimPoints() const {
        // It stays empty when `RankSet` gives no node, and the loops of both cannons then launch
        // nothing.
        std::vector<Vec2> points;
        if (const Ref<Node> set = RankSet(parentPoints)) {
            for (const auto& point : set->Children()) points.push_back(point->Position());
        }
        return points;
    }

    /// Behind the ship.
    float LaunchZ() const { return node->Z() + 0.5f; }

private:
    std::vector<Ref<Node>> parentPoints;
};

}  // namespace

/// Launches escorts, all at once.
class Cannon7 final : public LauncherCannon {
public:
    void OnDisable() override { allBullets.PoolAll(); }

private:
    void FireShot(const BulletCallbacks& callbacks) override {
        if (idBullet == noBullet) return;
        for (const Vec2 point : AimPoints()) {
            const Ref<Node> craft = PoolingManager::Show(idBullet, node->Position(), LaunchZ());
            // Ends the whole volley, not just this escort, since each pass asks for the same
            // `idBullet`.
            if (!craft) return;
            allBullets.Add(craft);
            const auto escort = craft->Get<BulletPolice>();
            escort->Setup(shotData->targetLayer, callbacks.onCollided);
            escort->Escort(point);
        }
    }

    LiveShots allBullets;
};

/// Launches rockets in pairs. They pass shields and explode.
class Cannon8 final : public LauncherCannon {
public:
    void Describe(Fields& fields) override {
        LauncherCannon::Describe(fields);
        fields("idExpl", blast.idEffect);
    }

private:
    static constexpr float pairGap = 0.2f;

    void FireShot(const BulletCallbacks& callbacks) override { Run(IEShoot(callbacks)); }

    // Takes the callbacks by value, because the routine goes on after `FireShot` has returned and
    // its reference may be gone.
    Routine IEShoot(BulletCallbacks callbacks) {
        // Read once, so later pairs head for where the points were at the start, though they leave
        // from where the ship is by then.
        const std::vector<Vec2> points = AimPoints();
        for (size_t rocket = 0; rocket < points.size(); ++rocket) {
            Shot shot = MakeShot(HeadingOf(points[rocket] - node->Position()), callbacks);
            shot.throughShield = true;
            Launch(idBullet, node->Position(), LaunchZ(), shot);
            // Rockets count from 0, so the pause follows rockets 1, 3 and 5: six points send pairs
            // at about 0, 0.2 and 0.4 seconds.
            if (rocket % 2 == 1) co_await Seconds(pairGap);
        }
    }

    void OnBulletNormalCollided(const Ref<Node>&, Vec2 position, float dmgMul) override {
        ExpAttack(blast, position, dmgMul);
    }

    Blast blast{.idEffect = 90000, .radius = 2.5f};
};

REGISTER_COMPONENT(Cannon7, Cannon8);
