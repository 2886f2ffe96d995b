#pragma once

#include "engine/behaviour.h"

/// Turns a part towards the ship.
class EnemyLookAtPlayer final : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;

    /// Aims again, giving up a return to rest.
    void StartTarget();
    /// Leaves the part as it points.
    void StopTarget() { isTargeting = false; }
    /// Turns back to rest at `speed` degrees a second, aiming or not, and calls back there. With
    /// `autoRotate` it may then aim again; without, it stays until `StartTarget`.
    void LerpToDefault(bool autoRotate, float speed, std::function<void()> callback = {});

    /// Empty for the ship.
    Ref<Node> target;
    /// Its own node unless given.
    Ref<Node> parentRotate;

private:
    struct Return {
        bool autoRotate;
        float speed;
        std::function<void()> callback;
    };

    void Aim();
    void TurnBack();

    /// The heading of the part's nose as it is drawn: 180 points down, 0 up.
    float nose = 180;
    /// How far it may turn to either side of its rest.
    float limit = 180;
    /// The share of the remaining turn that it makes in a second.
    float lerpSpeed = 6;
    bool isTargeting = true;

    float restAngle = 0;
    std::optional<Return> returning;
};
