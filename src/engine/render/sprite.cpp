/*
 * Places a picture round its node's origin and hands it to the painter in one of three ways, with
 * `Bounds` giving the area for each of them.
 */
#include "engine/render/sprite.h"

REGISTER_COMPONENT(Sprite);

void Sprite::Describe(Fields& fields) {
    fields("sprite", sprite)("color", color)("alpha", color.a)("flipX", flipX)("flipY", flipY);
    fields("size", size)("mode", mode);
    Drawable::Describe(fields);
    material.Describe(fields);
}

Vec2 Sprite::Size() const {
    const Vec2 own = sprite ? sprite->Size() / pixelsPerUnit : Vec2{};
    // Each side falls back on its own, so a width can be set while the height stays the picture's.
    return {size.x < 0 ? own.x : size.x, size.y < 0 ? own.y : size.y};
}

Rect Sprite::Bounds() const {
    if (!sprite) return {};
    const Vec2 drawn = Size();
    // The pivot is a share of the size: (0.5, 0.5) of a 2x4 picture puts the corner at (-1, -2).
    const Vec2 corner = -sprite->Pivot() * drawn;
    return {corner, corner + drawn};
}

void Sprite::Draw(Painter& painter) {
    if (!sprite) return;
    if (flipX || flipY) {
        // Multiplied on the right, the flip comes before the node's transform and mirrors about
        // the pivot, which is the local origin.
        painter.SetTransform(painter.Transform() *
                             Affine{{flipX ? -1.f : 1.f, 0}, {0, flipY ? -1.f : 1.f}});
    }
    painter.SetMaterial(material);
    switch (mode) {
        case SpriteMode::Stretched: return painter.Draw(*sprite, Bounds(), color);
        case SpriteMode::Sliced:
            return painter.DrawSliced(*sprite, Bounds(), 1 / pixelsPerUnit, color);
        case SpriteMode::Tiled:
            return painter.DrawTiled(*sprite, Bounds(), sprite->Size() / pixelsPerUnit, color);
    }
}
