#pragma once

#include "engine/physics/physics.h"
#include "play/run/object_collider.h"
#include "play/weapons/data/weapon_data.h"
#include "play/weapons/equipped_weapon.h"
#include "play/weapons/shot_timer.h"

/// An explosion that reaches every collider in a circle.
struct Blast {
    /// Shows the effect, and answers what is caught.
    Physics::Colliders Detonate(Vec2 position, LayerMask layers) const;
    void Show(Vec2 position) const;

    int idEffect = 0;
    float radius = 0;
    /// Of both the radius and the effect.
    float scale = 1;
};

/// What cannons and drones share: their numbers, and what a hit does. The damage is worked out when
/// a shot lands, with the bonus and the item level of that moment.
template <class Data>
class SecondaryWeapon : public EquippedWeapon {
protected:
    using BonusOfKind = GunSetupData::Bonus GunSetupData::*;

    explicit SecondaryWeapon(BonusOfKind bonus) : increaseDamage(bonus) {}
    ~SecondaryWeapon() = default;

    void DescribeWeapon(Fields& fields) {
        DescribeEquipment(fields);
        fields("shotData", shotData);
    }

    template <class Table>
    auto ByRank(const Table& table) const {
        return AtLevel(table, RankEquipment());
    }

    float HitDamage(float dmgMul) const {
        return GunSetupData::Factor(ship.*increaseDamage) * EquipmentDamage(shotData->damage) *
               dmgMul;
    }

    /// Answers whether the object could be hurt.
    bool HitEnemy(const Ref<Node>& object, float dmgMul = 1) const {
        return ObjectCollider::Hurt(object, HitDamage(dmgMul));
    }

    /// An enemy is hit once for each of its colliders in the circle.
    void ExpAttack(const Blast& blast, Vec2 position, float dmgMul) const {
        for (const auto& caught : blast.Detonate(position, shotData->targetLayer)) {
            HitEnemy(caught->node, dmgMul);
        }
    }

    /// Without it the weapon does nothing.
    const Data* shotData = nullptr;

private:
    BonusOfKind increaseDamage;
};
