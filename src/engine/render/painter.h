#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/material.h"
#include "engine/render/sprite_frame.h"

class Batcher;
class Polygon;

struct Vertex {
    Vec2 position;
    /// (0, 0) is the picture's bottom left and (1, 1) its top right; beyond that it repeats.
    Vec2 uv;
    Color color;
};

/// Which way a partly filled picture grows. The radial ones start at the top.
enum class FillMethod { FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

/// What a drawable inherits from above it, applied on top of its own look.
struct Shade {
    Color tint;
    float flash = 0;
    float grey = 0;

    friend constexpr Shade operator*(const Shade& a, const Shade& b) {
        return {a.tint * b.tint, Lerp(a.flash, 1, b.flash), Lerp(a.grey, 1, b.grey)};
    }
};

/// What a drawable draws with. Coordinates are local, y up, and go through the current transform.
/// Later shapes cover earlier ones. An area with a negative width or height draws nothing.
class Painter {
public:
    explicit Painter(Batcher& batcher);

    /// Starts a frame that shows `view` of the world.
    void Begin(const Rect& view, float pixelsPerWorldUnit);
    /// Starts a drawable, with the plain material. `clip` is in the world.
    void Reset(const Affine& localToWorld, const Shade& inherited, const Rect& clip);

    void SetTransform(const Affine& localToWorld) { transform = localToWorld; }
    const Affine& Transform() const { return transform; }
    void SetMaterial(const Material& next) { material = next; }
    /// Screen pixels per local unit.
    float PixelScale() const;
    /// False when nothing inside `area` could show.
    bool IsVisible(const Rect& area) const;

    /// The whole picture stretched over `area`.
    void Draw(const SpriteFrame& sprite, const Rect& area, Color color = {});
    /// `borderScale` is local units per pixel of the border: 1 on a canvas, 0.01 in the world.
    void DrawSliced(const SpriteFrame& sprite, const Rect& area, float borderScale,
                    Color color = {});
    /// Repeats from the bottom left, each copy `tileSize` large.
    void DrawTiled(const SpriteFrame& sprite, const Rect& area, Vec2 tileSize, Color color = {});
    void DrawFilled(const SpriteFrame& sprite, const Rect& area, FillMethod method, float amount,
                    Color color = {});
    /// A part of a texture, such as a glyph, stretched over `area`.
    void DrawPart(const Texture& texture, PixelRect source, const Rect& area, Color color = {});
    void FillRect(const Rect& area, Color color);

    /// Corners go round the quad, either way. Shine, fill and segments need an area to lie on,
    /// and so do not apply to quads and meshes.
    void DrawQuad(const Texture& texture, const std::array<Vertex, 4>& corners);
    /// Three indices a triangle.
    void DrawMesh(const Texture& texture, std::span<const Vertex> vertices,
                  std::span<const int> indices);

    /// Clips to the upright world rectangle round the local `area`. Clips intersect.
    void PushClip(const Rect& area);
    void PopClip();

private:
    void DrawPatch(const Texture& texture, const Rect& patch, const Rect& uv, Color color,
                   const Rect& whole);
    void Shape(const Texture& texture, Polygon& polygon, const Rect& whole);
    void Shine(const Texture& texture, Polygon& polygon, const Rect& whole);
    void Wrap(const Texture& texture, Polygon& polygon);
    bool Clip(Polygon& polygon) const;
    void Emit(const Texture& texture, Polygon& polygon, Vec2 tile);

    Batcher& batcher;
    float screenScale = 1;
    Affine transform;
    Material material;
    Shade shade;
    std::vector<Rect> clips;
};
