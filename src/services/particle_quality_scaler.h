#pragma once

#include "engine/behaviour.h"

/// On a weak device, thins out every particle system at or below its node.
class ParticleQualityScaler : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;

private:
    float lowEndMultiplier = 0.5f;
    bool applied = false;
};
