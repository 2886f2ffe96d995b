#pragma once

#include "engine/resources/fields.h"

/// Distances from four edges, in world units.
struct Padding {
    void Describe(Fields& fields) { fields("top", top)("bot", bot)("left", left)("right", right); }

    float top = 0;
    float bot = 0;
    float left = 0;
    float right = 0;
};
