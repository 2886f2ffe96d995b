#pragma once

#include <array>
#include <optional>

#include "play/run/base_health.h"

class PlayerHealthBar;
class PlayerShield;

/// The ship's health: what its fuselage and drones give, behind its shields.
class PlayerHealth : public BaseHealth {
public:
    void Describe(Fields& fields) override;

    void Wake() override;
    void Initialize() override;
    void SetStartHealthPoint() override;
    /// Raises the full value by a share of the fuselage's own, and heals nothing.
    void SetStartHealthPoint(float addBySupply);
    void TakeDamage(const Damager& damager, bool ignoreInvincible) override;

    int spaceshipId = -1;
    std::array<int, 2> allDroneIds{-1, -1};
    /// Asked before a hit that would kill; true leaves the ship with 1 health.
    std::function<bool()> onLastStandCheck;

private:
    void OnEmptied() override;
    void ReportHit(bool isFatal);
    float FullHealth(float addBySupply) const;
    bool SurvivesByLastStand(const Damager& damager) const;
    void CheckStartStarRegen();
    Routine IEStarRegen();

    Ref<PlayerShield> playerShield;
    Ref<PlayerHealthBar> healthBar;
    RoutineHandle regenRoutine;
    /// While a hit is being dealt.
    std::optional<float> healthBeforeHit;
};
