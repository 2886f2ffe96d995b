#include "app/pool/pooling_manager.h"
#include "engine/core/random.h"
#include "play/projectiles/bullet.h"
#include "play/projectiles/sweep.h"
#include "play/run/game_screen.h"
#include "play/ship/fuselages/fuselage.h"
#include "play/ship/player_shield.h"
#include "play/ship/ship_blasts.h"

using namespace DataBalanceFuselage;

/// Wears the rotating shield and, once ranked up, a shield that bursts when it is hit. Its skill
/// is a rain of rockets from below the field.
class Fuselage4 : public Fuselage {
public:
    void Describe(Fields& fields) override {
        Fuselage::Describe(fields);
        fields("timeCharge", timeCharge)("timeStun", timeStun)("targetLayer", targetLayer);
    }

    void StartAttack() override {
        const auto playerShield = node->GetInParents<PlayerShield>();
        if (!playerShield || std::exchange(isStarted, true)) return;
        playerShield->breakShieldOneHit.Set(this, [this] { ShockWave(); });
        Run(IEApplyArmorByRank(playerShield));
        if (HasSubEffect()) Run(IEChargeEnergyShield(playerShield));
    }

    void StopAttack() override {
        isStarted = false;
        StopRoutines();
    }

    float SkillShieldDuration() const override { return GetShieldDurationOfFuselage4 + shieldTail; }
    void OnActiveSkill() override { Run(IEAttackRockets()); }

private:
    static constexpr int rocketId = 80043;
    static constexpr int rocketBlastId = 91001;
    static constexpr float rocketGap = 0.04f;
    static constexpr float rocketLifetime = 5;
    /// Lanes to each side of the middle.
    static constexpr int lanes = 16;
    static constexpr float laneWidth = 0.5f;
    /// The shield holds until the last rocket has crossed the field.
    static constexpr float shieldTail = 1.5f;

    void ShockWave() const { ShipBlasts::Stun(node->Position(), timeStun); }

    Routine IEApplyArmorByRank(Ref<PlayerShield> playerShield) {
        // Building a loadout clears the rotating shield after it has started the fuselage.
        co_await EndOfFrame();
        playerShield->SetShieldRotate(PassiveLevel());
    }

    Routine IEChargeEnergyShield(Ref<PlayerShield> playerShield) {
        for (;;) {
            while (playerShield->IsHasShieldOneHit()) co_await NextFrame();
            playerShield->SetIsHasShieldOneHit(true);
            co_await Seconds(timeCharge);
        }
    }

    Routine IEAttackRockets() {
        const int count = RoundToInt(GetShieldDurationOfFuselage4 / rocketGap);
        const float start = Time::Now();
        for (int fired = 1; fired <= count; ++fired) {
            FireRocket();
            // Timed from the start, or waits rounded up to frames would stretch the rain.
            co_await Seconds(start + fired * rocketGap - Time::Now());
        }
    }

    void FireRocket() const {
        const Vec2 start{gameRandom.Range(-lanes, lanes) * laneWidth, GameScreen::Bot() - 1};
        FireBullet(rocketId, start,
                   {.force = BulletForceType::Ally,
                    .targetLayer = targetLayer,
                    .speed = static_cast<float>(gameRandom.Range(15, 18)),
                    .lifetime = rocketLifetime,
                    .onCollision = OnBulletNormalCollided,
                    .throughShield = true});
    }

    static float RocketDamage(int id, float maxHealth) {
        return std::max(GetDamageMinOfFuselage4(id), maxHealth * GetDamagePercentOfFuselage4(id));
    }

    static void OnBulletNormalCollided(const Ref<Node>& hit, Vec2 position) {
        HurtByRule(hit, RocketDamage, false);
        PoolingManager::Show(rocketBlastId, position);
    }

    /// The least time between two one-hit shields.
    float timeCharge = 50;
    float timeStun = 3;
    LayerMask targetLayer;
    bool isStarted = false;
};

REGISTER_COMPONENT(Fuselage4);
