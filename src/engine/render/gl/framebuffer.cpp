/*
 * Keeps a picture in a renderbuffer, to be drawn into, stretched onto another framebuffer or read
 * back into memory. It has no storage until the first `Resize` to a size other than zero. The
 * methods leave their framebuffers bound, so after `CopyTo` drawing goes to its target.
 */
#include "engine/render/gl/framebuffer.h"

#include <GLES3/gl3.h>

Framebuffer::Framebuffer() {
    glGenFramebuffers(1, &name);
    glGenRenderbuffers(1, &storage);
}

Framebuffer::~Framebuffer() {
    glDeleteFramebuffers(1, &name);
    glDeleteRenderbuffers(1, &storage);
}

void Framebuffer::Resize(Vec2 size) {
    if (size == Size()) return;
    width = RoundToInt(size.x);
    height = RoundToInt(size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, name);
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    // New storage has undefined contents, so the picture must be drawn again after a change of
    // size.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, storage);
}

void Framebuffer::CopyTo(unsigned target, const Rect& area) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, width, height, RoundToInt(area.min.x), RoundToInt(area.min.y),
                      RoundToInt(area.max.x), RoundToInt(area.max.y), GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
}

std::vector<Pixel> Framebuffer::Read() const {
    std::vector<Pixel> pixels(static_cast<size_t>(width) * height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, name);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL gives the bottom row first. Of five rows, 0 swaps with 4 and 1 with 3, and the middle
    // one stays.
    for (int row = 0; row < height / 2; ++row) {
        const auto upper = pixels.begin() + row * width;
        std::swap_ranges(upper, upper + width, pixels.end() - (row + 1) * width);
    }
    return pixels;
}
