#pragma once

#include "engine/behaviour.h"

class Animator;

/// The ship's three shields.
class PlayerShield : public Component {
public:
    void Describe(Fields& fields) override;

    /// Stops every hit while it is up. `GamePlayManager` times it.
    bool IsHasProtectiveShield() const { return protectiveShield->IsActive(); }
    void SetIsHasProtectiveShield(bool value) { protectiveShield->SetActive(value); }

    /// Stops one hit, and breaks.
    bool IsHasShieldOneHit() const { return shieldOneHit->IsActive(); }
    void SetIsHasShieldOneHit(bool value) { shieldOneHit->SetActive(value); }
    void BreakShieldOneHit();

    /// Plates that circle the ship and stop enemy bullets: one for each level.
    void SetShieldRotate(int lv);

    Signal<> breakShieldOneHit;

private:
    Ref<Node> shieldOneHit;
    Ref<Node> protectiveShield;
    Ref<Animator> shieldRotate;
};

/// One plate of the rotating shield. It ends the enemy bullets that its collider touches.
class ShieldPlate : public Component {
public:
    void OnContactEnter(Collider& other) override;
};
