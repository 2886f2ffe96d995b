#include "play/projectiles/bullet_linearly.h"

/// Brakes to a crawl, then ignites and speeds up, along its heading or straight down. It does not
/// home, and leaves the blast to its launcher.
class Bullet_Rocket : public Bullet_Linearly {
public:
    Bullet_Rocket() {
        border.bottom = -30;
        idDestroyEfx = 0;
    }

    void Describe(Fields& fields) override {
        Bullet_Linearly::Describe(fields);
        fields("minSpd", minSpd)("deltaLerp", deltaLerp)("betaLerp", betaLerp);
        fields("hasFixedStartSpeed", hasFixedStartSpeed)("fixedStartSpeed", fixedStartSpeed);
        fields("timeDelayLaunch", timeDelayLaunch)("drop", drop);
    }

    void SetBullet(const Shot& shot) override {
        Bullet_Linearly::SetBullet(shot);
        linecastOn = rootBltSpd >= linecastSpeed;
        bltSpd = hasFixedStartSpeed ? fixedStartSpeed : shot.speed;
        launch = false;
    }

private:
    static constexpr float linecastSpeed = 12;

    void FrameStep() override {
        if (!IsFlying()) return;
        if (!launch) Brake();
        if (launch && Time::Now() > timeToLaunch) {
            bltSpd = Lerp(bltSpd, rootBltSpd, betaLerp * Time::Delta());
        }
        FlyAhead(bltSpd);
    }

    void Brake() {
        bltSpd = std::max(minSpd, bltSpd - deltaLerp);
        if (bltSpd > minSpd) return;
        launch = true;
        timeToLaunch = Time::Now() + timeDelayLaunch;
        if (drop) velocityVector = {0, -1};
    }

    float minSpd = 0.2f;
    /// The speed lost in each frame of braking.
    float deltaLerp = 0.5f;
    /// The share of the missing speed gained in a second after the launch.
    float betaLerp = 5;
    bool hasFixedStartSpeed = false;
    float fixedStartSpeed = 0;
    float timeDelayLaunch = 0;
    /// Falls after braking; its picture does not turn.
    bool drop = false;

    float bltSpd = 0;
    bool launch = false;
    float timeToLaunch = 0;
};

REGISTER_COMPONENT(Bullet_Rocket);
