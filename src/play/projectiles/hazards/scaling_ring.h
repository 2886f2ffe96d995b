#pragma once

#include "engine/behaviour.h"

class Rotate;

/// A pooled ring that grows or shrinks from one size to another, and hurts in every physics step
/// what its collider touches.
class ScalingRing : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnContactEnter(Collider& other) override { OnContactStay(other); }
    void OnContactStay(Collider& other) override;

    float damage = 100;
    /// Called with the ring when it has reached its end size.
    std::function<void(const Ref<Node>&)> endedEvent;

protected:
    virtual float HitDamage() const = 0;
    /// The speed of the next frame.
    virtual float Slowed(float current) const { return current; }

private:
    bool IsInGap(Vec2 point) const;

    Ref<Rotate> rotateScript;
    /// Spins either way, at even odds.
    bool isRandomRotate = true;
    float speedScale = 2;
    float startScale = 20;
    float endScale = 20;
    LayerMask layerMask;
    float minAngle = 0;
    float maxAngle = 360;
    /// The ways through: evenly spread from the ring's up axis, each `gapAngle` degrees wide.
    int gaps = 0;
    float gapAngle = 0;

    float scaleValue = 0;
    float speed = 0;
};

/// Keeps its pace, and deals `damage` as it stands.
class Circle_Scaler : public ScalingRing {
private:
    float HitDamage() const override { return damage; }
};

/// Brakes after a fast start, and its damage grows with the stage like an enemy's.
class Circle_ScaleOut : public ScalingRing {
private:
    float HitDamage() const override;
    float Slowed(float current) const override;
};
