#pragma once

#include "play/projectiles/lasers/beam.h"

/// The overdrive: beams that fire for some seconds in place of the main guns, from behind the
/// protective shield. It spends the run's bonus charges first, and then the saved ones.
class PlayerSkill : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override;

    void OnActiveByUI();
    /// Without a charge it cannot be switched on.
    void SetActiveButton(bool isActive);

private:
    void ShowButton();
    void UpdateNumber();
    bool HasCharge() const;
    void SpendCharge();
    Routine IEActiveLaserBeam(float duration);
    void SetFiring(bool isFiring);

    /// Holds the beams, and is shown while they fire.
    Ref<Node> laserBeam;
    std::vector<Ref<BeamArray>> allLasers;

    /// The saved charges that this run may still use.
    int pointCount = 0;
    bool isAttacking = false;
};
