#include "engine/core/random.h"
#include "play/projectiles/aiming.h"
#include "play/projectiles/missiles/missile.h"

/// Steers from its first frame with a target, as far as its turn limit allows.
class HuntingMissile : public Missile {
public:
    void Describe(Fields& fields) override {
        Missile::Describe(fields);
        fields("maxLerpValue", maxLerpValue);
    }

protected:
    void Steer() override {
        if (!target) return;
        if (!target->IsShown()) {
            if (isHoming) target = nullptr;
            return;
        }
        const bool turns = !IsTimeLockedCheckTarget() && !IsMaxAngleLerp();
        if (turns) BlendToward(*node, target->Position(), spdLerp * Time::Delta());
        if (turns && isHoming && DistanceToTarget() < radiusFree) {
            spdLerp += 1;
        } else {
            Cruise();
        }
    }

    /// A frame with a target, but not of closing in on it.
    virtual void Cruise() {}

private:
    bool IsMaxAngleLerp() const {
        return maxLerpValue > 0 &&
               std::abs(DeltaAngle(bulletInfo.startAngle, node->Angle())) >= maxLerpValue;
    }

    /// The most degrees it turns away from its launch heading; no limit unless above 0.
    float maxLerpValue = -1;
};

/// After a delay it keeps looking for a live target, and takes the first it finds.
class Homing_Missile2 : public HuntingMissile {
public:
    Homing_Missile2() { border = {-15, 15, -25, 15}; }

    void Describe(Fields& fields) override {
        HuntingMissile::Describe(fields);
        fields("checkRange", checkRange)("timeDelay", timeDelay)("timeToBlock", timeToBlock);
        fields("targetHigh", targetHigh)("listIgroneEnemies", listIgroneEnemies);
    }

    void SetBullet(const Shot& shot) override {
        HuntingMissile::SetBullet(shot);
        throughShield = shot.throughShield;
        timeToCheck = Time::Now() + timeDelay;
    }

protected:
    std::vector<int> listIgroneEnemies{30009, 30015, 30016, 30029, 30030, 38002, 30032, 30033,
                                       30034, 30035, 30036, 30037, 30038, 30040, 30041};
    float timeToCheck = 0;

private:
    void GetRandomTarget() override {
        if (Time::Now() < timeToCheck) return;
        for (const auto& found :
             CandidatesInField(node->Position(), checkRange, GetTargetLayer())) {
            if (targetHigh && found->node->Position().y <= node->Position().y) continue;
            if (!IsLiveTarget(*found, listIgroneEnemies)) continue;
            target = found->node;
            timeToLockAngle = Time::Now() + timeToBlock;
            return;
        }
    }

    float checkRange = 10;
    /// Seconds before the first search.
    float timeDelay = 0.5f;
    /// Seconds from finding a target to the lock.
    float timeToBlock = 0.5f;
    /// Takes only targets above itself.
    bool targetHigh = false;
};

/// Bursts out, drifts to a halt, then picks up speed and swings round to its target.
class Homing_Missile3 : public Homing_Missile2 {
public:
    Homing_Missile3() { listIgroneEnemies.clear(); }

    void Describe(Fields& fields) override {
        Homing_Missile2::Describe(fields);
        fields("timeDelayMin", timeDelayMin)("timeDelayMax", timeDelayMax);
    }

    void SetBullet(const Shot& shot) override {
        Homing_Missile2::SetBullet(shot);
        const float drift = gameRandom.Range(timeDelayMin, timeDelayMax);
        timeToCheck = Time::Now() + drift + restSeconds;
        deltaSlow = drift > 0 ? std::min(1.f, braking / (drift * drift)) : 1;
        speedMove = burstFactor * bulletInfo.startSpeed;
        spdLerp = 1;
        if (target) timeToLockAngle = lifeTime;
    }

private:
    static constexpr float restSeconds = 0.2f;
    static constexpr float braking = 0.1f;
    static constexpr float burstFactor = 1.5f;
    static constexpr float speedGain = 10;
    static constexpr float turnGainPerUnit = 0.1f;

    float NextSpeed() override {
        if (Time::Now() < timeToCheck) {
            speedMove = Lerp(speedMove, 0, Time::Scale() * deltaSlow);
        } else if (speedMove < bulletInfo.startSpeed) {
            speedMove = Lerp(speedMove, bulletInfo.startSpeed, speedGain * Time::Delta());
        }
        return speedMove;
    }

    void Cruise() override {
        if (spdLerp >= lerpAngle) return;
        spdLerp = Lerp(spdLerp, lerpAngle, turnGainPerUnit * speedMove * Time::Delta());
    }

    float timeDelayMin = 0.5f;
    float timeDelayMax = 1;

    /// The share of its speed lost in each frame of drifting.
    float deltaSlow = 0;
    float speedMove = 0;
};

/// Chases only the target it was handed, and passes through everything else.
class Rocket_No_Attack : public HuntingMissile {
public:
    Rocket_No_Attack() { border = DestroyBorder::None(); }

    void OnContactEnter(Collider&) override {}

private:
    static constexpr float hitDistance = 0.1f;

    void Steer() override {
        HuntingMissile::Steer();
        if (target && target->IsShown() && DistanceToTarget() < hitDistance) {
            OnCollide(HitBoxOfTarget());
        }
    }

    Ref<Node> HitBoxOfTarget() const {
        const auto collider = target->GetInChildren<Collider>();
        return collider ? collider->node : target;
    }
};

REGISTER_COMPONENT(Homing_Missile2, Homing_Missile3, Rocket_No_Attack);
