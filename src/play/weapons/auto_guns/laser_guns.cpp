// Laser guns for `PlayerFuselage` to mount, and two loose parts for lasers.

#include "app/pool/pooling_manager.h"
#include "engine/core/log.h"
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

    void InitData(const WeaponData* newData, int /*turnCount*/, float /*turnRate*/,
                  bool /*demo*/) override {
        isAttack = false;
        data = dynamic_cast<const GunBulletArrangeData*>(newData);
        if (!data) {
            return Log::Warning("[AutoGunLaserFixedTarget] {} has no GunBulletArrangeData",
                                node->name);
        }
        timeCharge = data->shotRate;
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

        const bool hits = actived && target && data;
        laser->size.y = hits ? LengthToTarget() : restingLength;
        if (hits) ObjectCollider::Hurt(target, data->damage);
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
    bool actived = false;
    const GunBulletArrangeData* data = nullptr;
    /// Until the end of the charge, or of the firing.
    ShotTimer timer;
};

/// Fires a pooled laser from each point under the first of its parents, all at the nearest
/// target, and holds them on their points for a second.
class SyncGunLaser final : public Component, public IAttack, public IInitDataPath {
public:
    void Describe(Fields& fields) override {
        fields("targetLayer", targetLayer)("allParentPoints", allParentPoints);
        fields("damage", damage)("fixedAngle", fixedAngle);
    }

    void Update() override {
        if (!isAuto || !data || !(demo || (data->isAuto && data->shotRate > 0))) return;
        if (timer.Take(data->shotRate)) Fire();
    }

    void InitData(const WeaponData* newData, int /*turnCount*/, float /*turnRate*/,
                  bool isDemo) override {
        demo = isDemo;
        isAuto = false;
        if (newData) data = dynamic_cast<const GunBulletData*>(newData);
    }

    void StartAttack(int /*level*/) override {
        isAuto = true;
        if (data) timer.Wait(data->shotRate);
        Fire();
    }

    void StopAttack() override { isAuto = false; }
    /// The lasers do not change with the level.
    void UpdateLevel(int /*level*/) override {}

private:
    static constexpr int laserId = 90053;
    static constexpr float laserScale = 0.35f;
    static constexpr float searchRadius = 20;
    static constexpr float holdSeconds = 1;

    void Fire() {
        if (allParentPoints.empty()) return;
        const auto target =
            NearestTarget(node->Position(), searchRadius, searchRadius + 1, targetLayer);
        std::optional<Vec2> aim;
        if (target) aim = target->Position();
        for (const auto& point : allParentPoints[0]->Children()) Run(IEHoldLaser(point, aim));
    }

    /// A laser of a fixed gun starts straight up, and is then aimed like the others.
    Routine IEHoldLaser(Ref<Node> point, std::optional<Vec2> aim) {
        const Ref<Node> laser = PoolingManager::GetObject(laserId, point->Position());
        if (!laser) co_return;
        laser->SetLocalScale(laserScale);
        laser->GetInChildren<Physics_Laser>(Search::All)->SetDamage(damage);
        laser->SetAngle(aim && !fixedAngle ? HeadingOf(*aim - point->Position()) : 0);
        laser->SetActive(true);

        const PoolTicket ticket(laser);
        for (const float end = Time::Now() + holdSeconds; Time::Now() < end && ticket.Get();) {
            co_await NextFrame();
            if (!ticket.Get()) co_return;
            laser->SetPosition(point->Position());
            if (aim) laser->SetAngle(HeadingOf(*aim - point->Position()));
        }
    }

    LayerMask targetLayer;
    /// The children of the first are the points.
    std::vector<Ref<Node>> allParentPoints;
    float damage = 100;
    /// The lasers leave straight up.
    bool fixedAngle = false;

    const GunBulletData* data = nullptr;
    bool demo = false;
    /// Attacking.
    bool isAuto = false;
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
