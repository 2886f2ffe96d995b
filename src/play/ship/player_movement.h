#pragma once

#include "engine/behaviour.h"

/// Moves the ship under the finger, and lets time run down while the player is away.
class PlayerMovement : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    bool isCanMove() const;
    /// The switch button.
    void OnForceTransform() { onTransformTypes(); }
    void SetSleepStatus(bool asleep);
    bool IsAsleep() const { return isSleep; }
    /// Lets go of the ship without switching sides.
    void Stop() { isHoldPlayer = false; }

    Signal<> onTransformTypes;
    /// True when the finger takes hold of the ship, false when it lets go.
    Signal<bool> onHolding;
    /// True once the finger has been away for long, false when it is back.
    Signal<bool> onSleep;

    /// The body that moves.
    Ref<Node> player;
    bool isLocked = false;
    /// From death to the end of the revive's fly-in. Time is not eased either.
    bool isFreeze = false;
    /// Lifting the finger switches sides even while the ship may not move.
    bool isAutoChangeMainGun = false;

private:
    void OnBegan(const Vec2& finger);
    void OnDragged(const Vec2& finger);
    void OnEnded();
    void HoldPlayer();
    void ReleasePlayer();

    Ref<Node> sleepObject;

    Rect coordinateLimited;
    /// From the finger to where the ship should be.
    Vec2 offset;
    bool isHoldPlayer = false;
    bool isSleep = false;
};
