#include "play/projectiles/bullet_linearly.h"

/// Circles round a centre that flies straight.
class BulletCircleMove : public Bullet_Linearly {
public:
    void Describe(Fields& fields) override {
        Bullet_Linearly::Describe(fields);
        fields("RotateSpeed", RotateSpeed)("Radius", Radius);
    }

    void SetBullet(const Shot& shot) override {
        Bullet_Linearly::SetBullet(shot);
        center = node->Position();
    }

private:
    void FrameStep() override {
        if (!IsUnderWay()) return;
        center += velocityVector * (rootBltSpd * Time::Delta());
        phase += RotateSpeed * Time::Delta();
        FlyBy(center + Vec2{std::sin(phase), std::cos(phase)} * Radius - node->Position());
    }

    /// Radians a second.
    float RotateSpeed = 5;
    float Radius = 0.1f;
    Vec2 center;
    /// Runs on from flight to flight.
    float phase = 0;
};

REGISTER_COMPONENT(BulletCircleMove);
