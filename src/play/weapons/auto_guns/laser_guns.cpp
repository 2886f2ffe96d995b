// A laser gun that a weapon template carries.

#include "app/pool/pooling_manager.h"
#include "play/projectiles/lasers/physics_laser.h"
#include "play/weapons/data/weapon_data.h"
#include "play/weapons/shot_timer.h"
#include "play/weapons/targeting.h"
#include "play/weapons/weapon_interfaces.h"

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

REGISTER_COMPONENT(SyncGunLaser);
