/*
 * Two bullets that end up heading down. `Bullet_Drop` bends and speeds up a little in every step,
 * while `Bullet_DropDown` goes through timed states that change its speed and course at once. Both
 * set their own state anew in `SetBullet`, after the base class has armed the bullet.
 */
#include "play/projectiles/bullet_linearly.h"

/// Bends toward straight down while it gathers speed, as if thrown.
class Bullet_Drop : public Bullet_Linearly {
public:
    void SetBullet(const Shot& shot) override {
        Bullet_Linearly::SetBullet(shot);
        firedAt = Time::Now();
        pull = 1;
        bendRate = 1;
    }

    void Step() override {
        if (stop) return;
        // The gain itself grows with the time since firing: after 1 second `pull` is about 1.5, so
        // a step of 0.02 seconds adds about 1 * 1.5 * 0.02 = 0.03.
        rootBltSpd += (Time::Now() - firedAt) * pull * Time::Delta();
        pull += pullGrowth * Time::Delta();
        // This grows by the step, not by the second: after 10 steps the rate is 1 + 10 * 0.5 = 6.
        bendRate += bendGrowthPerStep;
        SetHeading(LerpAngle(node->Angle(), straightDown, bendRate * Time::Delta()));
        Bullet_Linearly::Step();
    }

private:
    static constexpr float straightDown = 180;
    static constexpr float pullGrowth = 0.5f;
    static constexpr float bendGrowthPerStep = 0.5f;

    float firedAt = 0;
    float pull = 1;
    float bendRate = 1;
};

/// Flies out, hangs for a moment, then falls at half its speed. Its picture does not turn.
class Bullet_DropDown : public Bullet_Linearly {
public:
    void Describe(Fields& fields) override {
        Bullet_Linearly::Describe(fields);
        fields("timeDeploy", timeDeploy)("timeDropDelay", timeDropDelay);
    }

    void SetBullet(const Shot& shot) override {
        Bullet_Linearly::SetBullet(shot);
        stateBullet = State::FlyingOut;
        timeToDrop = Time::Now() + timeDeploy;
    }

    void Step() override {
        if (!IsFlying()) return;
        if (Time::Now() >= timeToDrop) NextState();
        if (IsSpent()) EndFlight();
    }

private:
    enum class State { FlyingOut, Hanging, Falling };

    // While falling, `timeToDrop` stays in the past and `Step` keeps calling this; neither branch
    // matches then, so nothing changes.
    void NextState() {
        if (stateBullet == State::FlyingOut) {
            stateBullet = State::Hanging;
            rootBltSpd = 0;
            timeToDrop = Time::Now() + timeDropDelay;
        } else if (stateBullet == State::Hanging) {
            stateBullet = State::Falling;
            velocityVector = {0, -1};
            // The hanging has set `rootBltSpd` to 0, so the half is taken from the speed the
            // bullet was armed with.
            rootBltSpd = bulletInfo.startSpeed / 2;
        }
    }

    float timeDeploy = 0.5f;
    float timeDropDelay = 0.1f;
    float timeToDrop = 0;
    State stateBullet = State::FlyingOut;
};

REGISTER_COMPONENT(Bullet_Drop, Bullet_DropDown);
