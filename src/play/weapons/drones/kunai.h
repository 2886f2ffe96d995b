#pragma once

#include "engine/behaviour.h"

/// A thrown saw blade. In every frame it erases the enemy bullets that it touches, and reports all
/// that it touches.
class Kunai final : public Component {
public:
    void Update() override;

    /// Flies to the destination, lingers, and returns to its thrower and then to the pool.
    void Throw(Vec2 destination, const Ref<Node>& thrower) {
        Run(ControlMainCannonBullet(destination, thrower));
    }

    std::function<void(const Ref<Node>&)> onCollision;
    LayerMask layerMask;

private:
    Routine ControlMainCannonBullet(Vec2 destination, Ref<Node> thrower);
    Routine IECloseIn(Vec2 destination, float rate, float distance);
};
