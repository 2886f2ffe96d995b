#pragma once

#include "engine/behaviour.h"
#include "play/projectiles/share_damage.h"

/// What a shockwave does besides ending enemy bullets. What is not above 0 is off.
struct Shockwave {
    LayerMask layers{};
    float damage = 0;
    float stunDuration = 0;
    /// Takes the place of `damage`.
    ShareDamage share{};
};

/// A growing circle that touches all that is inside it, anew in every physics step. Its template
/// moves the border point outwards and pools it.
class Energy_Shockwave : public Component {
public:
    /// Shows the pooled shockwave of that id. Empty when the pool has none.
    static Ref<Node> Burst(int id, Vec2 position, const Shockwave& wave, float scale = 1);

    void Describe(Fields& fields) override { fields("borderPoint", borderPoint); }
    void Step() override { CheckBombClearEnemiesCircle(); }

    void Setup(const Shockwave& value) { wave = value; }

private:
    void CheckBombClearEnemiesCircle() const;
    void OnTouch(const ObjectCollider& target) const;

    Ref<Node> borderPoint;
    Shockwave wave;
};
