#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

/// A picture to draw into in place of the window.
class Framebuffer {
public:
    Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    ~Framebuffer();

    unsigned Name() const { return name; }
    Vec2 Size() const { return Vec2(width, height); }
    void Resize(Vec2 size);
    /// Stretches it over part of another framebuffer (0 is the window) and clears the rest.
    void CopyTo(unsigned target, const Rect& area) const;
    /// Top row first.
    std::vector<Pixel> Read() const;

private:
    unsigned name = 0;
    unsigned storage = 0;
    int width = 0;
    int height = 0;
};
