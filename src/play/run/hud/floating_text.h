#pragma once

#include <string>

#include "engine/core/math.h"

/// A few words that rise from a point of the field and fade.
namespace FloatingText {

void Show(std::string text, Vec2 position);

}  // namespace FloatingText
