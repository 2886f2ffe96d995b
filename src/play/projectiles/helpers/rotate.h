#pragma once

#include "engine/behaviour.h"

/// Spins its node from `delay` seconds after it is shown, until it is told to come to rest.
class Rotate : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;

    void SetSpeed(float mul) { speedRotate *= mul; }
    /// Ends the spin until the next showing, turns the shorter way to the angle and calls back.
    void SetToAngle(float angle, std::function<void()> callback);

protected:
    virtual void Turn(float degrees) { node->Turn(degrees); }
    virtual float Angle() const { return node->Angle(); }
    virtual void SetAngle(float angle) { node->SetAngle(angle); }

private:
    Routine RotateTo(float angle, std::function<void()> callback);
    float Now() const { return unscaledTime ? Time::RealNow() : Time::Now(); }
    float Delta() const { return unscaledTime ? Time::realDelta : Time::Delta(); }

    /// Degrees a second.
    float speedRotate = 0;
    float delay = 0;
    bool unscaledTime = false;

    bool isAuto = true;
    float timedelay = 0;
};

/// Spins about the upright axis, like a coin, which a flat picture shows by its width.
class Rotate1 : public Rotate {
public:
    void Wake() override { fullWidth = node->LocalScale().x; }

private:
    void Turn(float degrees) override { SetAngle(yaw + degrees); }
    float Angle() const override { return yaw; }
    void SetAngle(float angle) override;

    float yaw = 0;
    float fullWidth = 1;
};

/// Turns back and forth between two angles.
class Rotate2 : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;

private:
    float speedRotate = 10;
    float angleMax = 60;
    float angleMin = 0;

    float angle = 0;
    float direction = 1;
};

/// Rocks round `startAngle` in a sine wave, in step with every other one of the scene.
class PingPongRotate : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

private:
    /// The full swing.
    float arcRange = 360;
    float startAngle = 0;
};
