#pragma once

#include "engine/core/math.h"

namespace Enemy {

/// The ship, moved by `lead`; without a ship, the place where it usually flies.
Vec2 AimPoint(Vec2 lead = {});
/// The heading of a shot from there to the aim point.
inline float AimFrom(Vec2 position) { return HeadingOf(AimPoint() - position); }

}  // namespace Enemy
