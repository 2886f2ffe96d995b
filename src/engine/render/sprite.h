#pragma once

#include "engine/render/drawable.h"

enum class SpriteMode { Stretched, Sliced, Tiled };

/// A picture in the world, its pivot on the node.
class Sprite : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(Painter& painter) override;

    /// As drawn, before the node's scale.
    Vec2 Size() const;
    /// Local.
    Rect Bounds() const;
    Rect WorldBounds() const { return node->ToWorld().Bounds(Bounds()); }

    const SpriteFrame* sprite = nullptr;
    /// Its alpha is also described on its own, as `alpha`.
    Color color;
    bool flipX = false;
    bool flipY = false;
    /// In units. A negative side, as by default, stands for the picture's own.
    Vec2 size{-1, -1};
    /// How the picture fills `size`.
    SpriteMode mode = SpriteMode::Stretched;
    Material material;
};
