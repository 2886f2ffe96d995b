// Laser guns for `PlayerFuselage` to mount, and two loose parts for lasers.

#include "app/pool/pooling_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/stroke.h"
#include "engine/render/sprite.h"
#include "play/projectiles/lasers/physics_laser.h"
#include "play/run/object_collider.h"
#include "play/weapons/check_target.h"
#include "play/weapons/data/weapon_data.h"
#include "play/weapons/shot_timer.h"
#include "play/weapons/targeting.h"

/// A turret that charges, then for a moment holds a laser on one target.
class AutoGunLaserFixedTarget final : public CheckTarget, public IInitDataPath {
public:
    void Describe(Fields& fields) override {
        CheckTarget::Describe(fields);
        fields("laser", laser)("timeAttack", timeAttack);
    }

    void InitData(const WeaponData* data, int, float, bool) override {
        isAttack = false;
        if (!data) return;
        damage = data->damage;
        timeCharge = data->Figures().shotRate;
    }

private:
    static constexpr float restingLength = 0.1f;

    void PhysicsStep() override {
        if (!isAttack) return;
        if (!actived) {
            actived = timer.Take(timeAttack);
            return;
        }
        if (timer.Take(timeCharge)) actived = false;
        if (actived) HoldTarget();

        const bool hits = actived && target;
        laser->size.y = hits ? LengthToTarget() : restingLength;
        if (hits) ObjectCollider::Hurt(target, damage);
    }

    /// A target that is lost ends the firing.
    void HoldTarget() {
        if (!target) target = FindAnotherTarget({});
        if (!target || CanBeAttacked(target)) return;
        target = {};
        actived = false;
        timer.Wait(timeCharge);
    }

    float LengthToTarget() const {
        return Distance(laser->node->Position(), target->Position()) / laser->node->Scale().y;
    }

    Ref<Sprite> laser;
    float timeAttack = 0.2f;
    float timeCharge = 1;
    float damage = 0;
    bool actived = false;
    /// Until the end of the charge, or of the firing.
    ShotTimer timer;
};

/// Fires a pooled laser from each of its points, all at the nearest target.
class SyncGunLaser final : public Component, public IAttack, public IInitDataPath {
public:
    void Describe(Fields& fields) override {
        fields("targetLayer", targetLayer)("parentPoints", parentPoints);
        fields("damage", damage)("fixedAngle", fixedAngle);
    }

    void Update() override {
        if (!isAttacking || !data || !(demo || (data->isAuto && data->shotRate > 0))) return;
        if (timer.Take(data->shotRate)) Fire();
    }

    void InitData(const WeaponData* newData, int, float, bool isDemo) override {
        demo = isDemo;
        isAttacking = false;
        if (newData) data = dynamic_cast<const GunBulletData*>(newData);
    }

    void StartAttack(int) override {
        isAttacking = true;
        if (data) timer.Wait(data->shotRate);
        Fire();
    }

    void StopAttack() override { isAttacking = false; }
    void UpdateLevel(int) override {}

private:
    static constexpr int laserId = 90053;
    static constexpr float laserScale = 0.35f;
    static constexpr float searchRadius = 20;
    static constexpr float holdSeconds = 1;

    void Fire() {
        const auto target =
            NearestTarget(node->Position(), searchRadius, searchRadius + 1, targetLayer);
        std::optional<Vec2> aim;
        if (target && !fixedAngle) aim = target->Position();
        for (const auto& point : parentPoints->Children()) Run(IEHoldLaser(point, aim));
    }

    Routine IEHoldLaser(Ref<Node> point, std::optional<Vec2> aim) {
        const Ref<Node> laser = PoolingManager::GetObject(laserId, point->Position());
        if (!laser) co_return;
        laser->SetLocalScale(laserScale);
        laser->GetInChildren<Physics_Laser>(Search::All)->SetDamage(damage);
        laser->SetActive(true);

        const PoolTicket ticket(laser);
        for (const float end = Time::Now() + holdSeconds; Time::Now() < end && ticket.Get();) {
            laser->SetPosition(point->Position());
            if (aim) laser->SetAngle(HeadingOf(*aim - point->Position()));
            co_await NextFrame();
        }
    }

    LayerMask targetLayer;
    /// Its children are the points.
    Ref<Node> parentPoints;
    float damage = 100;
    /// The lasers point straight up.
    bool fixedAngle = false;

    const GunBulletData* data = nullptr;
    bool demo = false;
    bool isAttacking = false;
    ShotTimer timer;
};

/// Holds a line at one colour and at an alpha that a clip can drive.
class AutoLaser final : public Component {
public:
    void Describe(Fields& fields) override { fields("line", line)("alpha", alpha); }

    void Update() override {
        line->color.a = alpha;
        line->endTint = {};
    }

private:
    Ref<Line> line;
    float alpha = 1;
};

/// Deals whatever its collider touches that target's whole health, in every physics step.
class Laser_Physics final : public Component {
public:
    void Describe(Fields& fields) override { fields("layerMask", layerMask); }
    void Wake() override { node->Get<Collider>()->touches = layerMask; }
    void OnContactEnter(Collider& other) override { OnContactStay(other); }

    void OnContactStay(Collider& other) override {
        if (const auto hitBox = ObjectCollider::LiveOn(other.node)) {
            ObjectCollider::Hurt(other.node, hitBox->GetIHealthHandler()->GetStartHealth());
        }
    }

private:
    LayerMask layerMask;
};

REGISTER_COMPONENT(AutoGunLaserFixedTarget, SyncGunLaser, AutoLaser, Laser_Physics);
