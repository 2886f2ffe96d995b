/*
 * Draws a sprite over the node's box as tiles, as a sliced picture or as one filled picture. The
 * sprite's border and the fill method decide between the last two, and PictureArea gives the
 * unsliced picture its place. Hides repeats the same choices to tell whether the image covers an
 * area opaquely, so a change to Draw must be matched there.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <unordered_map>

REGISTER_COMPONENT(Image);

namespace {

bool IsRadial(FillMethod method) {
    return method == FillMethod::Clockwise || method == FillMethod::CounterClockwise;
}

// FromLeft with an amount of 0.25 on a box 200 wide takes 150 off the right side. Radial methods
// leave the area whole.
Rect FilledPart(Rect area, FillMethod method, float amount) {
    const Vec2 missing = area.Size() * (1 - Clamp01(amount));
    if (method == FillMethod::FromLeft) area.max.x -= missing.x;
    if (method == FillMethod::FromRight) area.min.x += missing.x;
    if (method == FillMethod::FromBottom) area.max.y -= missing.y;
    if (method == FillMethod::FromTop) area.min.y += missing.y;
    return area;
}

/// Read once for each sprite, and only for those large enough to cover the view.
bool IsOpaque(const SpriteFrame& sprite) {
    static std::unordered_map<const SpriteFrame*, bool> known;
    const auto [entry, isNew] = known.try_emplace(&sprite);
    if (isNew) {
        entry->second = std::ranges::all_of(sprite.texture.ReadBaked(),
                                            [](const Pixel& pixel) { return pixel.a == 255; });
    }
    return entry->second;
}

}  // namespace

void Image::Describe(Fields& fields) {
    fields("sprite", sprite)("color", color)("alpha", color.a)("mode", mode);
    fields("amount", amount)("method", method)("borderScale", borderScale)("catches", catches);
    material.Describe(fields);
}

void Image::Draw(Painter& painter) {
    if (!sprite || color.a <= 0) return;
    const Rect bounds = Box::Of(*node).Bounds();
    if (bounds.Size().x <= 0 || bounds.Size().y <= 0) return;

    painter.SetMaterial(material);
    // Tested before slicing, so a tiled sprite is tiled even if it has a border. The amount plays
    // no part here.
    if (mode == ImageMode::Tiled) {
        painter.DrawTiled(*sprite, bounds, sprite->Size() * borderScale, color);
    } else if (IsSliced()) {
        painter.DrawSliced(*sprite, FilledPart(bounds, method, amount), borderScale, color);
    } else {
        // Cover scales the picture until it fills the box, so what sticks out has to be clipped.
        if (mode == ImageMode::Cover) painter.PushClip(bounds);
        painter.DrawFilled(*sprite, PictureArea(bounds), method, amount, color);
        if (mode == ImageMode::Cover) painter.PopClip();
    }
}

bool Image::Hides(const Affine& toWorld, const Rect& worldArea) {
    const bool keepsOpacity = !material.additive && material.fill >= 1 && material.segments <= 0;
    if (!sprite || color.a < 1 || amount < 1 || !keepsOpacity) return false;
    const Rect bounds = Box::Of(*node).Bounds();
    const bool fillsBox = mode == ImageMode::Tiled || mode == ImageMode::Cover || IsSliced();
    // The cheap area test must stay first: it spares most images the reading of their pixels in
    // IsOpaque.
    return Covers(toWorld, fillsBox ? bounds : PictureArea(bounds), worldArea) && IsOpaque(*sprite);
}

void Image::SetSprite(const SpriteFrame* value) {
    // The natural size comes from the sprite, so the box is told, but only when the sprite really
    // changes.
    if (std::exchange(sprite, value) != value) Box::Of(*node).Invalidate();
}

float Image::NaturalHeight(float width) {
    if (!sprite) return 0;
    // A sprite of 200 by 100 at width 50 wants a height of 25. In the other cases the sprite's own
    // height is used, whatever the width.
    const bool keepsShape = mode == ImageMode::Fit && !sprite->HasBorder();
    return keepsShape ? width * sprite->Size().y / sprite->Size().x : sprite->Size().y;
}

// Needs a sprite, so callers check for one first. A radial fill turns slicing off, border or not.
bool Image::IsSliced() const { return sprite->HasBorder() && !IsRadial(method); }

Rect Image::PictureArea(const Rect& bounds) const {
    if (mode == ImageMode::Stretch) return bounds;
    // A sprite of 100 by 50 in a box of 200 by 200 has ratios 2 and 4: Fit draws it 200 by 100,
    // Cover 400 by 200.
    const auto [least, most] =
        std::minmax({bounds.Size().x / sprite->Size().x, bounds.Size().y / sprite->Size().y});
    return Rect::Around(bounds.Center(), sprite->Size() * (mode == ImageMode::Fit ? least : most));
}
