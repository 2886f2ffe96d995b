// Cannons that fire a bullet for each point of a barrel set. They have a set for each rank.

#include "play/weapons/cannons/cannon.h"
#include "play/weapons/patterns/salvo_patterns.h"

/// Fires from the two halves of its set in turn. Multi-shot supplies do nothing for it.
class Cannon2 final : public Cannon<BaseAutoGunFixedBarrels> {
public:
    void Describe(Fields& fields) override {
        Cannon::Describe(fields);
        fields("barrelPoints", barrelPoints);
    }

private:
    /// A set that has no halves fires whole.
    static Ref<Node> BarrelFor(const Ref<Node>& set, int shot) {
        const bool hasHalves = set && set->ChildCount() > 1 && set->Child(0)->ChildCount() > 0;
        return hasHalves ? set->Child(shot % 2) : set;
    }

    Routine IEMultipleShot() override {
        using namespace CannonStarShots;
        // One full shot goes before those of the rank.
        const int shots = 1 + StarShotCount(RankEquipment());
        for (int shot = 0; shot < shots; ++shot) {
            Shoot(BarrelFor(RankSet(barrelPoints), shot),
                  Hitting(ShotDamageMultiplier(RankEquipment(), shot - 1)), false);
            co_await Recoil();
        }
    }

    std::vector<Ref<Node>> barrelPoints;
};

/// Its bullets fly the way their points face.
class Cannon10 final : public StarCannon<BaseAutoGunFixedBarrels> {
public:
    void Describe(Fields& fields) override {
        StarCannon::Describe(fields);
        fields("barrelPoints", barrelPoints);
    }

private:
    void FireShot(const BulletCallbacks& callbacks) override {
        Shoot(RankSet(barrelPoints), callbacks, true);
    }

    std::vector<Ref<Node>> barrelPoints;
};

REGISTER_COMPONENT(Cannon2, Cannon10);
