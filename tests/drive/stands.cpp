// Stands for test scenes, doing what a ship or a gun would: through them the driver shows weapons
// and bullets that no scene of the game mounts or fires.

#include "app/pool/object_pool.h"
#include "engine/behaviour.h"
#include "play/projectiles/bullet_object.h"
#include "play/projectiles/carriers/bullet_mother.h"
#include "play/projectiles/straight/bullet_player7.h"
#include "play/run/object_collider.h"
#include "play/ship/loadout.h"
#include "play/weapons/shot_timer.h"

namespace {

/// Mounts `weapon` on its node as a ship would, and starts it at `level`.
class WeaponStand final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("weapon", weapon)("level", level)("isSuper", isSuper)("powerUpLevel", powerUpLevel);
        fields("StartAttack", &WeaponStand::StartAttack)("StopAttack", &WeaponStand::StopAttack);
        fields("SetSuper", &WeaponStand::SetSuper);
    }

    void Start() override {
        mounted = MountWeapon(weapon, node, {});
        if (const auto powered = mounted->Get<IPowerUpLevel>())
            powered->SetPowerUpLevel(powerUpLevel);
        if (isSuper) SetSuper(true);
        StartAttack(level);
    }

private:
    void StartAttack(int newLevel) {
        for (const auto& attack : mounted->GetAll<IAttack>()) attack->StartAttack(newLevel);
    }
    void StopAttack() {
        for (const auto& attack : mounted->GetAll<IAttack>()) attack->StopAttack();
    }
    void SetSuper(bool value) {
        if (const auto gun = mounted->Get<IGunSuper>()) gun->SetSuper(value);
    }

    Ref<Node> weapon;
    int level = 0;
    bool isSuper = false;
    int powerUpLevel = 0;
    Ref<Node> mounted;
};

/// Fires `bullet` from its node every `every` seconds (once, without), at what lies on the layers
/// `targets`, and hurts what it hits for `damage`. A bullet of the ship's then rises on its curve
/// over `curveOver`; with `parked` it stays where it is; a mother pours out `childId` bullets.
class BulletStand final : public Component {
public:
    void Describe(Fields& fields) override {
        fields("bullet", bullet)("every", every)("speed", speed)("lifetime", lifetime);
        fields("angle", angle)("damage", damage)("targets", targets)("hostile", hostile);
        fields("curveOver", curveOver)("parked", parked)("childId", childId);
    }

    void Update() override {
        if (!fired || (every > 0 && timer.Take(every))) Fire();
    }

private:
    void Fire() {
        if (!fired) timer.Wait(every);
        fired = true;
        const Shot shot{.force = hostile ? BulletForceType::Enemy : BulletForceType::Ally,
                        .targetLayer = targets,
                        .speed = speed,
                        .lifetime = lifetime,
                        .angle = angle,
                        .onCollision = Bind(this, &BulletStand::Hurt)};
        const Ref<Node> copy =
            FireBullet(bullet->Get<IPooling>()->GetID(), node->Position(), shot, node->Z());
        if (!copy) return;
        if (const auto curved = copy->Get<Bullet_Player7>(); curved && curveOver) {
            curved->SetBulletPlayer(curveOver->Position());
        }
        if (const auto mother = copy->Get<BulletMother>()) {
            mother->StartAutoSpawnChild(childId, targets, damage, 0);
        }
        if (parked) copy->Get<Bullet_Object>()->SetStaticBullet();
    }

    void Hurt(const Ref<Node>& hit, Vec2 /*position*/) { ObjectCollider::Hurt(hit, damage); }

    Ref<Node> bullet;
    float every = 0;
    float speed = 0;
    float lifetime = 5;
    float angle = 0;
    float damage = 10;
    LayerMask targets;
    bool hostile = false;
    Ref<Node> curveOver;
    bool parked = false;
    int childId = 0;
    bool fired = false;
    ShotTimer timer;
};

REGISTER_COMPONENT(WeaponStand, BulletStand);

}  // namespace
