#pragma once

#include "engine/core/math.h"

/// The play field. Its top is fixed; a taller screen shows more at the bottom.
namespace GameScreen {

inline constexpr float Left = -5.4f;
inline constexpr float Right = 5.4f;
/// The top, where waves come in.
inline constexpr float YSpawner = 9.6f;
/// The reference size in pixels.
inline constexpr float Width = 1080;
inline constexpr float Height = 1920;

float Bot();
inline Rect Field() { return {{Left, Bot()}, {Right, YSpawner}}; }

}  // namespace GameScreen
