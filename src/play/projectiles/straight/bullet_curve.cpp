#include "engine/core/random.h"
#include "play/projectiles/bullet_linearly.h"

/// Turns as it flies: at a set rate, or at a random one that may grow.
class Bullet_Curve : public Bullet_Linearly {
public:
    void Describe(Fields& fields) override {
        Bullet_Linearly::Describe(fields);
        fields("deltaCurve", deltaCurve)("timeToAddSpeed", timeToAddSpeed);
        fields("randomCurve", randomCurve)("randomTheta", randomTheta);
        fields("minAddSpeed", minAddSpeed)("circle", circle);
    }

    void SetBullet(const Shot& shot) override {
        if (randomCurve) DrawCurve();
        timeAddSpeed = Time::Now() + timeToAddSpeed;
        Bullet_Linearly::SetBullet(shot);
    }

private:
    static constexpr float randomRateStep = 5;
    static constexpr float highestGrownRate = 30;

    void DrawCurve() {
        const float rate = randomRateStep * gameRandom.Range(0, randomTheta);
        beta = gameRandom.Range(0, 6) < 4 ? 1 : -1;
        deltaCurve = rate * beta;
        addSpeed = gameRandom.Range(0, 6) < 3;
    }

    void FrameStep() override {
        if (IsFlying() && FlyAhead(rootBltSpd) && Time::Now() >= timeAddSpeed) Turn();
    }

    void Turn() {
        const bool isTightening = addSpeed && std::abs(deltaCurve) < highestGrownRate;
        if (randomCurve && (isTightening || circle)) {
            deltaCurve += gameRandom.Range(minAddSpeed, 1.5f * minAddSpeed) * beta * 100;
        }
        const bool turnsPerFrame = randomCurve && circle;
        SetHeading(node->Angle() + deltaCurve * (turnsPerFrame ? Time::Scale() : Time::Delta()));
    }

    bool OnCastHit(Collider& hit, Vec2) override { return BurstOn(hit); }

    /// Degrees a second.
    float deltaCurve = 0.5f;
    /// Seconds of straight flight before it turns.
    float timeToAddSpeed = 0;
    bool randomCurve = false;
    /// How many rates, from 0 up, a random curve draws from.
    int randomTheta = 3;
    /// A hundredth of the least that a growing rate gains in a frame.
    float minAddSpeed = 0.004f;
    /// A random curve winds itself into a tight circle.
    bool circle = false;

    int beta = 1;  // the side it turns to
    bool addSpeed = false;
    float timeAddSpeed = 0;
};

REGISTER_COMPONENT(Bullet_Curve);
