#include "play/projectiles/bullet_linearly.h"

namespace {

/// A braking rate that can weaken from one physics step to the next.
struct Brake {
    void Describe(Fields& fields) {
        fields("minSlowDelta", minSlowDelta)("startSlowDelta", startSlowDelta);
        fields("addSlowDelta", addSlowDelta);
    }

    void Reset() { slowDelta = startSlowDelta; }
    float Slowed(float speed) const { return speed - slowDelta * Time::Delta(); }
    void Weaken() { slowDelta = std::max(minSlowDelta, slowDelta - addSlowDelta); }

    float minSlowDelta;
    float startSlowDelta = 15;
    float addSlowDelta = 0.2f;
    float slowDelta = 0;
};

}  // namespace

/// Brakes, stops and comes back the way it went.
class Bullet_Ball : public Bullet_Linearly {
public:
    void Describe(Fields& fields) override {
        Bullet_Linearly::Describe(fields);
        brake.Describe(fields);
    }

    void SetBullet(const Shot& shot) override {
        Bullet_Linearly::SetBullet(shot);
        brake.Reset();
    }

    void Step() override {
        if (!IsFlying()) return;
        if (IsSpent()) return EndFlight();
        rootBltSpd = brake.Slowed(rootBltSpd);
        const bool isReturning = bulletInfo.startSpeed * rootBltSpd < 0;
        if (isReturning) brake.Weaken();
    }

private:
    Brake brake{.minSlowDelta = 0.1f};
};

/// Brakes ever more gently to a crawl, and ends a moment later.
class Bullet_SlowDown : public Bullet_Linearly {
public:
    void Describe(Fields& fields) override {
        Bullet_Linearly::Describe(fields);
        brake.Describe(fields);
        fields("minSpeed", minSpeed)("betaLifetime", betaLifetime);
    }

    void SetBullet(const Shot& shot) override {
        Bullet_Linearly::SetBullet(shot);
        brake.Reset();
        slowEnded = false;
    }

    void Step() override {
        if (!IsFlying()) return;
        if (IsSpent()) return EndFlight();
        rootBltSpd = std::max(minSpeed, brake.Slowed(rootBltSpd));
        brake.Weaken();
        if (rootBltSpd <= minSpeed && !std::exchange(slowEnded, true)) {
            lifeTime = Time::Now() + betaLifetime;
        }
    }

private:
    Brake brake{.minSlowDelta = 1};
    float minSpeed = 0.1f;
    /// Seconds that it lives on at `minSpeed`.
    float betaLifetime = 1;
    bool slowEnded = false;
};

/// Lets a clip drive a straight bullet's speed.
class BulletControlSpeedWithAnimation : public Component {
public:
    void Describe(Fields& fields) override {
        fields("bulletLinearly", bulletLinearly)("speedMultiplier", speedMultiplier);
    }

    void Update() override { bulletLinearly->speedMultiplier = speedMultiplier; }

private:
    Ref<Bullet_Linearly> bulletLinearly;
    float speedMultiplier = 1;
};

REGISTER_COMPONENT(Bullet_Ball, Bullet_SlowDown, BulletControlSpeedWithAnimation);
