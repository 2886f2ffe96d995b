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

    /// Makes it the target of drawing, at that size.
    void Bind(int width, int height);
    /// Stretches it over part of the window.
    void CopyToWindow(const Rect& area) const;
    /// Top row first.
    std::vector<Pixel> Read() const;

private:
    unsigned name = 0;
    unsigned storage = 0;
    int width = 0;
    int height = 0;
};
