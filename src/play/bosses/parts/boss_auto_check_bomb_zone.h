#pragma once

#include "play/projectiles/hazards/red_zone.h"

/// A boss's pooled bomb marker: a red zone at its target's depth, whose clip calls `Shoot`. Its
/// line hangs from just in front of the boss.
class BossAutoCheckBombZone final : public RedZone {
private:
    void Place(const Node& target) override { node->SetPosition(target.Position(), target.Z()); }
    void Tether(const Node& point) override;
};
