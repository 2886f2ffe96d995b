#include <limits>

#include "play/projectiles/aiming.h"
#include "play/projectiles/missiles/missile.h"

/// Looks once a second for anything on its target layers and, after a straight start, follows it.
/// Unless it `isHoming`, it gives up on coming close, so it can be dodged.
class Homing_Missile : public Missile {
public:
    Homing_Missile() { border = {-20, 20, -30, 25}; }

    void Describe(Fields& fields) override {
        Missile::Describe(fields);
        fields("checkRange", checkRange)("timeDelay", timeDelay)("timeToBlock", timeToBlock);
    }

    void SetBullet(const Shot& shot) override {
        Missile::SetBullet(shot);
        follow = true;
        timeToTurn = Time::Now() + timeDelay;
        timeToLockAngle = Time::Now() + timeToBlock;
    }

protected:
    void GetRandomTarget() override {
        if (Time::Now() < timeToCheck) return;
        timeToCheck = Time::Now() + searchInterval;
        target = RandomTargetInField(node->Position(), checkRange, GetTargetLayer());
        if (target && DistanceToTarget() < radiusFree) {
            timeToTurn = std::numeric_limits<float>::max();
        }
    }

    void Steer() override {
        if (target && target->IsShown() && DistanceToTarget() < checkRange) Follow();
    }

    void Follow() {
        if (!follow || Time::Now() < timeToTurn || IsTurnLocked()) return;
        Turn();
        if (DistanceToTarget() >= radiusFree) return;
        if (isHoming) {
            spdLerp += 1;
        } else {
            follow = false;
        }
    }

    virtual void Turn() { BlendToward(*node, target->Position(), spdLerp * Time::Delta()); }
    virtual bool IsTurnLocked() const { return IsTimeLockedCheckTarget(); }

private:
    static constexpr float searchInterval = 1;

    float checkRange = 10;
    /// Seconds from the launch to the first turn, and to the lock.
    float timeDelay = 0.5f;
    float timeToBlock = 0.5f;

    bool follow = false;
    float timeToTurn = 0;
    float timeToCheck = 0;
};

/// Turns at an even pace: `lerpAngle` is degrees a second.
class Homing_MissileNoLerp : public Homing_Missile {
private:
    void Turn() override {
        const float aim = HeadingTo(*node, target->Position());
        node->SetAngle(MoveTowardsAngle(node->Angle(), aim, spdLerp * Time::Delta()));
    }
};

/// Is tossed out, hangs and ignites. It turns ever harder, takes two targets at most, and has no
/// lock.
class Homing_Missile1 : public Homing_Missile {
public:
    void Describe(Fields& fields) override {
        Homing_Missile::Describe(fields);
        fields("addLerpSpd", addLerpSpd)("timeDelayLaunch", timeDelayLaunch);
        fields("lerpSlow", lerpSlow)("minSlow", minSlow);
    }

    void SetBullet(const Shot& shot) override {
        Homing_Missile::SetBullet(shot);
        targetsTaken = 0;
        launch = false;
        spd = tossSpeed;
    }

private:
    static constexpr float tossSpeed = 6;
    static constexpr int mostTargets = 2;

    void GetRandomTarget() override {
        if (targetsTaken >= mostTargets) return;
        Homing_Missile::GetRandomTarget();
        if (target) ++targetsTaken;
    }

    float NextSpeed() override {
        if (launch) return Time::Now() > timeToLaunch ? spd : 0;
        if (spd > minSlow) return spd -= lerpSlow;
        launch = true;
        timeToLaunch = Time::Now() + timeDelayLaunch;
        return spd = bulletInfo.startSpeed;
    }

    void Steer() override {
        if (target && target->IsShown()) return Follow();
        target = nullptr;
        spdLerp = lerpAngle;
    }

    void Turn() override {
        spdLerp += addLerpSpd * Time::Delta();
        Homing_Missile::Turn();
    }
    bool IsTurnLocked() const override { return false; }

    float addLerpSpd = 2;
    float timeDelayLaunch = 0;
    /// The toss loses `lerpSlow` of speed a frame, down to `minSlow`.
    float lerpSlow = 2;
    float minSlow = 2;

    int targetsTaken = 0;
    bool launch = false;
    float timeToLaunch = 0;
    float spd = 0;
};

REGISTER_COMPONENT(Homing_Missile, Homing_MissileNoLerp, Homing_Missile1);
