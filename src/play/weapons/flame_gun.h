#pragma once

#include "engine/render/effects/ramp.h"
#include "play/weapons/check_target.h"

class FlameParticles;

/// Base of the turrets that spray fire. A flame hurts and ignites what it touches, and again all
/// that is near the point where it did.
class FlameGun : public CheckTarget {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void OnEnable() override;

    void StartAttack(int level) override;
    void StopAttack() override;

protected:
    /// `burnShare` of the burn's damage is dealt in every physics step.
    explicit FlameGun(float burnShare) : burnShare(burnShare) {}

    /// Of one touch.
    virtual float FlameDamage() const = 0;
    void ShapeFlames(float lifetime, float size, bool isSuper);

private:
    void OnParticleCollision(const Ref<Node>& other);

    Ref<FlameParticles> flameParticles;
    Gradient colorGraNormal;
    Gradient colorGraSuper;
    float burnShare;
};
