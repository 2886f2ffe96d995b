#include "engine/core/random.h"
#include "play/projectiles/free/contact_bullet.h"

/// Weaves across its heading at a speed of its own, whatever the shot's.
class Bullet_Sine : public ContactBullet {
public:
    Bullet_Sine() {
        border = {-8, 8, -20, 10};
        effectFollowsTarget = true;
    }

    void Describe(Fields& fields) override {
        ContactBullet::Describe(fields);
        fields("MoveSpeed", MoveSpeed)("frequency", frequency)("magnitude", magnitude);
        fields("startTime", startTime);
    }

    void SetBullet(const Shot& shot) override {
        ContactBullet::SetBullet(shot);
        center = node->Position();
        flown = 0;
    }

    void Update() override {
        flown += Time::Delta();
        center += node->Up() * (MoveSpeed * Time::Delta());
        const float sway = std::sin(flown * frequency) * magnitude;
        node->SetPosition(center + node->Right() * (startTime == 0 ? sway : -sway));
    }

protected:
    float MoveSpeed = 2;
    /// Radians a second.
    float frequency = 10;

private:
    float magnitude = 1;
    /// Anything but 0 starts the weave to the other side.
    float startTime = 0;

    Vec2 center;
    float flown = 0;
};

/// Weaves at the shot's speed, with a random beat and to a random side first.
class Bullet_MissileSine : public Bullet_Sine {
public:
    Bullet_MissileSine() { border = {-6, 6, -20, 10}; }

    void SetBullet(const Shot& shot) override {
        Bullet_Sine::SetBullet(shot);
        MoveSpeed = shot.speed;
        frequency = gameRandom.Range(5, 10);
        if (gameRandom.Range(0, 10) >= 5) frequency = -frequency;
    }
};

/// Travels along the y axis whatever its heading: up, or down at a negative speed. It sways a
/// period every `wavelength` it travels, for as many periods as the shot's lifetime says, then
/// goes straight on. The shot's angle gives the side it starts to; the smaller, the wider the sway.
class Bullet_SineWave : public ContactBullet {
public:
    Bullet_SineWave() { border = {-6, 6, -20, 10}; }

    void Describe(Fields& fields) override {
        ContactBullet::Describe(fields);
        fields("height", height);
    }

    void SetBullet(const Shot& shot) override {
        ContactBullet::SetBullet(shot);
        speed = shot.speed;
        pivot = node->Position().x;
        amplitude = shot.angle == 0 ? 0 : -height / shot.angle;
        periods = 0;
    }

    void Update() override {
        const float climb = speed * Time::Delta();
        const Vec2 from = node->Position();
        const Vec2 to{pivot + amplitude * std::sin(2 * pi * periods), from.y + climb};
        node->SetPosition(to);
        // The shot's angle only sets the sway; the picture lies along the way it swims.
        if (to != from) node->SetAngle(HeadingOf(to - from));
        if (periods < bulletInfo.startLifetime) periods += std::abs(climb) / wavelength;
    }

private:
    static constexpr float wavelength = 6;

    /// The amplitude at an angle of one degree.
    float height = 30;

    float speed = 0;
    float pivot = 0;
    float amplitude = 0;
    float periods = 0;
};

REGISTER_COMPONENT(Bullet_Sine, Bullet_MissileSine, Bullet_SineWave);
