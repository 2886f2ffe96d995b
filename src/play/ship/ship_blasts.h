#pragma once

#include "play/projectiles/energy_shockwave.h"

/// The shockwaves that several parts of the ship send out.
namespace ShipBlasts {

/// Enemies and their bullets.
LayerMask Hostile();
/// A bursting shield: ends bullets and stuns enemies.
void Stun(Vec2 position, float seconds);
/// A wide ring that booms and shakes the screen.
void Quake(Vec2 position, const Shockwave& wave);

}  // namespace ShipBlasts
