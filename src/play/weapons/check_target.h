#pragma once

#include <span>

#include "engine/behaviour.h"
#include "play/weapons/weapon_interfaces.h"

/// While attacking, looks for the nearest enemy twice a second and turns a turret towards it.
/// Its angles are measured from +x.
class CheckTarget : public Component, public IAttack {
public:
    void Describe(Fields& fields) override;
    void Step() final { PhysicsStep(); }
    void Update() final { FrameStep(); }

    void StartAttack(int /*level*/) override { isAttack = true; }
    /// The turret stays where it is.
    void StopAttack() override { isAttack = false; }
    void UpdateLevel(int /*level*/) override {}

    /// It may have died since the last search.
    Ref<Node> CurrentTarget() const { return target; }
    Ref<Node> FindAnotherTarget(std::span<const Ref<Node>> excludes) const;

protected:
    virtual void PhysicsStep();
    virtual void FrameStep();
    void SetTurretAngle(float angle);

    Ref<Node> parentRotate;
    float checkRange = 5;
    LayerMask targetLayer;
    bool isAttack = false;
    Ref<Node> target;

private:
    void RotateToTarget();

    /// Added to the aim: -90 for a turret that is drawn pointing up.
    float offsetAngle = 0;
    /// Where the turret rests without a target.
    float defaultAngle = 0;
    /// The share of the remaining turn that it covers in a second.
    float lerpAngle = 0;
    /// Aims at once instead.
    bool flashRotate = false;
    float timeToCheck = 0;
    float rotation = 0;
};
