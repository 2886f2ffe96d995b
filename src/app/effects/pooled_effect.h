#pragma once

#include "engine/behaviour.h"

class ClipPlayer;
class ParticleSystem;

/// Hands an effect back to the pool when it is over: after `lifetime` seconds or, without one,
/// once all its particles and clips have finished.
class PooledEffect : public Component {
public:
    void Describe(Fields& fields) override { fields("lifetime", lifetime); }
    void Wake() override;
    void OnEnable() override { age = 0; }
    void LateUpdate() override;

private:
    bool IsOver() const;

    float lifetime = 0;
    float age = 0;
    std::vector<Ref<ParticleSystem>> systems;
    std::vector<Ref<ClipPlayer>> players;
};
