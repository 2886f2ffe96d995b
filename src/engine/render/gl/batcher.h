#pragma once

#include <vector>

#include "engine/render/gl/atlas.h"

struct BatchVertex {
    /// In the world.
    Vec2 position;
    /// In the atlas.
    Vec2 uv;
    /// Premultiplied; an alpha of 0 makes it additive.
    Pixel color;
    /// White light added over the picture's silhouette.
    uint8_t light = 0;
    uint8_t grey = 0;
};

/// Collects a frame's polygons and draws them together. Needs a current GL context.
class Batcher {
public:
    Batcher();
    ~Batcher();

    /// `view` is the part of the world that fills the viewport.
    void Begin(const Rect& view);
    /// Where the texture's bottom left and top right corners are in what it is drawn from. A
    /// picture on a texture of its own ends the batch before it, and starts one.
    Rect Place(const Texture& texture);
    /// See `Atlas::Preload`.
    bool Preload(const Texture& texture, int64_t pixels) { return atlas.Preload(texture, pixels); }
    /// See `Atlas::CopyIn`.
    void CopyIn(const Texture& texture) { atlas.CopyIn(texture); }
    /// Between frames: see `Atlas::SetDetail`.
    void SetDetail(float windowPixelsPerFieldPixel) { atlas.SetDetail(windowPixelsPerFieldPixel); }
    int64_t KeptPixels(const Texture& texture) const { return atlas.KeptPixels(texture); }
    /// Empties the atlas; what is drawn next is placed anew.
    void ClearAtlas() {
        Flush();
        atlas.Clear();
    }
    /// The corners of a convex polygon, to be filled in at once.
    std::span<BatchVertex> AddPolygon(int corners);
    void Flush();
    /// Since `Begin`.
    int DrawCalls() const { return drawCalls; }
    /// Since `Begin`: the area sent to be filled, in views, counted again wherever it overlaps.
    float ViewsPainted() const { return paintedArea / viewArea; }
    int64_t PlacedPixels() const { return placedPixels; }

private:
    Atlas atlas;
    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;
    unsigned program = 0;
    unsigned vertexArray = 0;
    std::array<unsigned, 2> buffers{};
    /// What the polygons collected are drawn from.
    unsigned texture = 0;
    int drawCalls = 0;
    float paintedArea = 0;
    float viewArea = 1;
    int64_t placedPixels = 0;
};
