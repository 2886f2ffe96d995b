/*
 * Turns sprites, rectangles and meshes into convex polygons, cuts them to what shows and writes
 * their corners to the `Batcher`. Rectangular pictures pass through `Shape`, which applies fill
 * and segments, and `Shine`, which adds the band of light, both in local space. `Wrap`, where free
 * quads and meshes enter, moves the polygon to the world, clips it and cuts it where the texture
 * repeats. `Emit` then mixes in the material and the inherited shade. `Begin` opens a picture,
 * `Reset` sets the transform, shade and clip for what follows, and each `PushClip` needs its
 * `PopClip`.
 */
#include "engine/render/painter.h"

#include <cmath>

#include "engine/render/gl/batcher.h"
#include "engine/render/polygon.h"

namespace {

constexpr Rect wholeUv{{0, 0}, {1, 1}};
constexpr Vec2 right{1, 0};
constexpr Vec2 up{0, 1};

// About one unit long, pointing right and down, so the band travels from the top left corner to
// the bottom right.
constexpr Vec2 shineDirection{0.9f, -0.436f};
/// As a share of the way across.
constexpr float shineHalfWidth = 0.16f;
constexpr float shineLight = 0.7f;
/// Degrees left clear at each end of a ring's segment.
constexpr float segmentGap = 3;
/// Keeps a runaway tiling from stalling the frame.
constexpr float mostRepeats = 512;

// Put as a negation so that an area with a NaN edge counts as empty too.
bool IsEmpty(const Rect& area) { return !(area.max.x > area.min.x && area.max.y > area.min.y); }

bool Encloses(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min) && outer.Contains(inner.max);
}

Polygon Quad(const Rect& area, const Rect& uv, Color color) {
    const std::array<Vertex, 4> corners{{{area.min, uv.min, color},
                                         {{area.max.x, area.min.y}, {uv.max.x, uv.min.y}, color},
                                         {area.max, uv.max, color},
                                         {{area.min.x, area.max.y}, {uv.min.x, uv.max.y}, color}}};
    return Polygon(corners);
}

/// Gives `use` the part between two angles, in convex pieces.
void ForSector(const Polygon& polygon, Vec2 center, float from, float to, const auto& use) {
    // A wedge of more than 180 degrees would not be convex: 0 to 270 becomes 0 to 180 and 180 to
    // 270. When `from` is not below `to`, nothing is drawn.
    for (; from < to; from += 180) use(polygon.Wedge(center, from, std::min(from + 180, to)));
}

/// The four edges of three slices along one axis. Borders that do not fit shrink together.
std::array<float, 4> SliceEdges(float low, float high, float lowBorder, float highBorder) {
    const float borders = lowBorder + highBorder;
    const float fit = borders > high - low ? (high - low) / borders : 1;
    const float inner = low + lowBorder * fit;
    // Borders of 12 and 8 in a length of 10 give a fit of 0.5 and put both inner edges at 6. Using
    // `inner` twice leaves the middle slice exactly empty, where rounding could leave a sliver.
    return {low, inner, fit < 1 ? inner : high - highBorder * fit, high};
}

uint8_t ToByte(float value) { return static_cast<uint8_t>(std::lround(Clamp(value, 0, 1) * 255)); }

}  // namespace

Painter::Painter(Batcher& batcher) : batcher(batcher) {}

void Painter::Begin(const Rect& view, float pixelsPerWorldUnit) {
    batcher.Begin(view);
    screenScale = pixelsPerWorldUnit;
    Reset({}, {}, view);
}

void Painter::Reset(const Affine& localToWorld, const Shade& inherited, const Rect& clip) {
    transform = localToWorld;
    // Back to a plain material, so an item's own has to be set after this call.
    material = {};
    shade = inherited;
    // The first clip stays for as long as pushes and pops match; `clips.back()` relies on there
    // being one.
    clips.assign(1, clip);
}

float Painter::PixelScale() const { return screenScale * transform.LargestScale(); }

bool Painter::IsVisible(const Rect& area) const {
    // A quick test by bounds, which may let through a turned area that is outside; `Clip` does the
    // exact cutting.
    return shade.tint.a > 0 && clips.back().Overlaps(transform.Bounds(area));
}

void Painter::Draw(const SpriteFrame& sprite, const Rect& area, Color color) {
    DrawPatch(sprite.texture, area, wholeUv, color, area);
}

void Painter::DrawSliced(const SpriteFrame& sprite, const Rect& area, float borderScale,
                         Color color) {
    if (IsEmpty(area) || !IsVisible(area)) return;
    const auto [left, top, right, bottom] = sprite.border;
    // `borderScale` changes the borders' size on screen but not what they show: a border of 10 in
    // a sprite 40 wide, at scale 0.5, is 5 units wide and still ends at u = 0.25.
    const auto xs = SliceEdges(area.min.x, area.max.x, left * borderScale, right * borderScale);
    const auto ys = SliceEdges(area.min.y, area.max.y, bottom * borderScale, top * borderScale);
    const auto us = SliceEdges(0, 1, left / sprite.Size().x, right / sprite.Size().x);
    const auto vs = SliceEdges(0, 1, bottom / sprite.Size().y, top / sprite.Size().y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Each slice is given the full `area`, so that fill, segments and shine run across the
            // whole sprite instead of starting again in each slice.
            DrawPatch(sprite.texture, {{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
                      {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, color, area);
        }
    }
}

void Painter::DrawTiled(const SpriteFrame& sprite, const Rect& area, Vec2 tileSize, Color color) {
    if (tileSize.x <= 0 || tileSize.y <= 0) return;
    // An area 30 wide with tiles of 20 gets u from 0 to 1.5, which `Wrap` cuts into one and a half
    // pictures, starting at the bottom left.
    const Vec2 repeats{area.Size().x / tileSize.x, area.Size().y / tileSize.y};
    DrawPatch(sprite.texture, area, {{}, repeats}, color, area);
}

void Painter::DrawFilled(const SpriteFrame& sprite, const Rect& area, FillMethod method,
                         float amount, Color color) {
    if (amount >= 1) return Draw(sprite, area, color);
    if (amount <= 0 || IsEmpty(area)) return;
    const Polygon whole = Quad(area, wholeUv, color);
    const auto shape = [&](Polygon part) { Shape(sprite.texture, part, area); };
    switch (method) {
        // The uv still runs from 0 to 1 across the area here, so it measures shares of it: an
        // amount of 0.25 from the right keeps u from 0.75 to 1.
        case FillMethod::FromLeft: return shape(whole.Band(&Vertex::uv, right, 0, amount));
        case FillMethod::FromRight: return shape(whole.Band(&Vertex::uv, right, 1 - amount, 1));
        case FillMethod::FromBottom: return shape(whole.Band(&Vertex::uv, up, 0, amount));
        case FillMethod::FromTop: return shape(whole.Band(&Vertex::uv, up, 1 - amount, 1));
        case FillMethod::Clockwise: return ForSector(whole, area.Center(), 0, 360 * amount, shape);
        case FillMethod::CounterClockwise:
            // Ends at the top instead of starting there: an amount of 0.25 keeps -90 to 0 degrees.
            return ForSector(whole, area.Center(), -360 * amount, 0, shape);
    }
}

void Painter::DrawPart(const Texture& texture, PixelRect source, const Rect& area, Color color) {
    const auto uv = [&](int x, int y) {
        // Pixel rows count from the top, v from the bottom: rows 0 to 16 of a texture 64 high are
        // v from 0.75 to 1.
        return Vec2{static_cast<float>(x) / texture.Width(),
                    1 - static_cast<float>(y) / texture.Height()};
    };
    DrawPatch(texture, area,
              {uv(source.x, source.y + source.height), uv(source.x + source.width, source.y)},
              color, area);
}

void Painter::FillRect(const Rect& area, Color color) {
    DrawPatch(Texture::White(), area, wholeUv, color, area);
}

// Fill, segments and shine are measured against a rectangle, which free corners do not have, so
// quads and meshes go straight to `Wrap`. Tiling, flash and grey still apply.
void Painter::DrawQuad(const Texture& texture, const std::array<Vertex, 4>& corners) {
    Polygon polygon(corners);
    Wrap(texture, polygon);
}

void Painter::DrawMesh(const Texture& texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) {
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        Polygon triangle(std::array{vertices[indices[first]], vertices[indices[first + 1]],
                                    vertices[indices[first + 2]]});
        Wrap(texture, triangle);
    }
}

void Painter::PushClip(const Rect& area) {
    // A clip can only narrow the one around it. Under a turned transform it becomes the upright
    // bounds of the area.
    clips.push_back(clips.back().Intersection(transform.Bounds(area)));
}

void Painter::PopClip() { clips.pop_back(); }

void Painter::DrawPatch(const Texture& texture, const Rect& patch, const Rect& uv, Color color,
                        const Rect& whole) {
    if (IsEmpty(patch) || color.a <= 0) return;
    Polygon quad = Quad(patch, uv, color);
    Shape(texture, quad, whole);
}

/// Takes away what the material's fill and segments hide.
void Painter::Shape(const Texture& texture, Polygon& polygon, const Rect& whole) {
    if (material.fill < 1) {
        const float edge = Lerp(whole.min.x, whole.max.x, material.fill);
        // Both signs are turned so that the cut keeps x up to `edge`: a fill of 0.25 across 0 to
        // 40 keeps x up to 10.
        polygon = polygon.Cut(&Vertex::position, -right, -edge);
    }
    if (material.segments <= 0) return Shine(texture, polygon, whole);

    const float sweep = 360.f / material.segments;
    // Six segments sweep 60 degrees each, and the first shows from 3 to 57. With 60 of them the
    // gap is held to 6 / 4 = 1.5, so half of each still shows. A single segment is a closed ring
    // and needs no gap.
    const float gap = material.segments > 1 ? std::min(segmentGap, sweep / 4) : 0;
    // With 1.5 of six segments removed this is 270: the fifth shows from 243 to 270, and the sixth
    // would start at 303, so `ForSector` draws nothing.
    const float end = 360 - sweep * material.removedSegments;
    for (int segment = 0; segment < material.segments; ++segment) {
        ForSector(polygon, whole.Center(), segment * sweep + gap,
                  std::min((segment + 1) * sweep - gap, end),
                  [&](Polygon part) { Shine(texture, part, whole); });
    }
}

/// Cuts along the band's middle and edges, so that its light can be a value at each corner.
void Painter::Shine(const Texture& texture, Polygon& polygon, const Rect& whole) {
    if (material.shine <= 0 || material.shine >= 1) return Wrap(texture, polygon);

    const float start = Dot({whole.min.x, whole.max.y}, shineDirection);
    const float end = Dot({whole.max.x, whole.min.y}, shineDirection);
    const float reach = (end - start) * shineHalfWidth;
    // The middle travels from one `reach` before the first corner to one past the last, so the
    // band comes in and leaves without a jump.
    const float middle = Lerp(start - reach, end + reach, material.shine);
    // The band's own edges go no further than two reaches outside the corners. Three keeps the
    // list in rising order and the whole polygon covered.
    const std::array edges{start - 3 * reach, middle - reach, middle, middle + reach,
                           end + 3 * reach};
    for (size_t band = 0; band + 1 < edges.size(); ++band) {
        Polygon part =
            polygon.Band(&Vertex::position, shineDirection, edges[band], edges[band + 1]);
        for (Polygon::Corner& corner : part.Corners()) {
            const float distance = std::abs(Dot(corner.position, shineDirection) - middle);
            corner.light = shineLight * Clamp01(1 - distance / reach);
        }
        Wrap(texture, part);
    }
}

/// A picture in an atlas cannot repeat by itself, so the polygon is cut wherever it starts again.
void Painter::Wrap(const Texture& texture, Polygon& polygon) {
    if (polygon.IsEmpty()) return;
    for (Polygon::Corner& corner : polygon.Corners()) {
        // Changes the polygon in place, so it may pass through here only once.
        corner.position = transform.Point(corner.position);
        corner.uv = corner.uv * material.uvTiling + material.uvOffset;
    }
    // Clipping before the cutting leaves just the repeats that can be seen to be counted and
    // drawn.
    if (!Clip(polygon)) return;
    const Rect uv = polygon.Bounds(&Vertex::uv);
    if (Encloses(wholeUv, uv)) return Emit(texture, polygon, {});
    // Put as a negation so that NaN coordinates draw nothing either.
    if (!(uv.Size().x < mostRepeats && uv.Size().y < mostRepeats)) return;

    const auto lastTile = [](float low, float high) {
        // From 0.5 to 2 the last tile is 1, as tile 2 is only touched. The `max` keeps one tile
        // when both ends are 2.
        return std::max(FloorToInt(low), CeilToInt(high) - 1);
    };
    for (int y = FloorToInt(uv.min.y); y <= lastTile(uv.min.y, uv.max.y); ++y) {
        const Polygon row = polygon.Band(&Vertex::uv, up, y, y + 1.f);
        for (int x = FloorToInt(uv.min.x); x <= lastTile(uv.min.x, uv.max.x); ++x) {
            Polygon tile = row.Band(&Vertex::uv, right, x, x + 1.f);
            if (!tile.IsEmpty()) Emit(texture, tile, Vec2(x, y));
        }
    }
}

/// False when nothing is left.
bool Painter::Clip(Polygon& polygon) const {
    const Rect& clip = clips.back();
    const Rect bounds = polygon.Bounds(&Vertex::position);
    if (shade.tint.a <= 0 || !clip.Overlaps(bounds)) return false;
    // A polygon wholly inside needs no cutting.
    if (Encloses(clip, bounds)) return true;
    polygon = polygon.Band(&Vertex::position, right, clip.min.x, clip.max.x)
                  .Band(&Vertex::position, up, clip.min.y, clip.max.y);
    return !polygon.IsEmpty();
}

void Painter::Emit(const Texture& texture, Polygon& polygon, Vec2 tile) {
    // This may flush the batch, so it must come before `AddPolygon`, whose corners belong to the
    // texture chosen here.
    const Rect place = batcher.Place(texture);
    // The material's flash and the inherited one add up without passing 1: 0.5 and 0.5 give 0.75.
    const float flash = Lerp(Clamp01(material.flash), 1, shade.flash);
    const uint8_t grey = ToByte(Lerp(material.grey, 1, shade.grey));
    const auto corners = polygon.Corners();
    BatchVertex* out = batcher.AddPolygon(static_cast<int>(corners.size())).data();
    for (const Polygon::Corner& corner : corners) {
        const Color color = corner.color * shade.tint;
        const float alpha = Clamp(color.a, 0, 1);
        const float light = LerpUnclamped(flash, 1, corner.light);
        // The picture's colour gives way as the white light grows. At full alpha a light of 0.25
        // keeps 0.75 of the colour and the shader adds 0.25 of white; at 1 just the white
        // silhouette is left. An additive picture writes an alpha of 0, so blending does not dim
        // what lies behind.
        const float kept = alpha * (1 - light);
        *out++ = {corner.position,
                  place.min + (corner.uv - tile) * place.Size(),
                  {ToByte(color.r * kept), ToByte(color.g * kept), ToByte(color.b * kept),
                   ToByte(material.additive ? 0 : alpha)},
                  ToByte(alpha * light),
                  grey};
    }
}
