#pragma once

#include "engine/render/draw_cover.h"
#include "engine/render/drawable.h"
#include "engine/ui/box.h"

/// How a picture without a slice border meets a box of another shape.
enum class ImageMode { Fit, Stretch, Cover, Tiled };

/// A picture over its node's box; sliced if the picture has a border. Without one it draws nothing.
class Image : public Drawable, public BoxContent, public DrawCover {
public:
    void Describe(Fields& fields) override;
    void Wake() override { Box::Of(*node); }
    void Draw(Painter& painter) override;
    bool Hides(const Affine& toWorld, const Rect& worldArea) override;

    const SpriteFrame* GetSprite() const { return sprite; }
    void SetSprite(const SpriteFrame* value);

    float NaturalWidth() override { return sprite ? sprite->Size().x : 0; }
    float NaturalHeight(float width) override;

    /// Its alpha is also described on its own, as `alpha`.
    Color color;
    ImageMode mode = ImageMode::Fit;
    /// The share that shows, from 0 to 1. A sliced picture shrinks, and so keeps its ends.
    float amount = 1;
    FillMethod method = FillMethod::FromLeft;
    /// Of a sliced picture's border, or of a tile.
    float borderScale = 1;
    /// Stops fingers, even at alpha 0, and hands them to the nearest handler above.
    bool catches = true;
    Material material;

private:
    bool IsSliced() const;
    Rect PictureArea(const Rect& bounds) const;

    const SpriteFrame* sprite = nullptr;
};
