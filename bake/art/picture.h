#pragma once

#include <cstdint>
#include <vector>

#include "drawing.h"

/// A rendered sprite.
struct Picture {
    Box box;
    int width = 0;
    int height = 0;
    /// Premultiplied, top row first, each pixel 0xAARRGGBB as Cairo has it.
    std::vector<uint32_t> pixels;
};

/// Safe on any thread.
Picture Render(const Drawing& drawing, const SpriteRecipe& sprite);

/// Turns Cairo's pixels into the game's RGBA bytes, and back.
void SwapRedAndBlue(std::vector<uint32_t>& pixels);
