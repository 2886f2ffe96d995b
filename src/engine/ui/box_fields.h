#pragma once

#include <optional>

#include "engine/resources/fields.h"

/// The part of its parent that a box keeps to, from (0, 0) at the bottom left to (1, 1). On an axis
/// where the two ends differ the box stretches. Written as a name, `[x, y]` or `[x0, y0, x1, y1]`.
struct BoxAnchor {
    Vec2 min{0.5f, 0.5f};
    Vec2 max{0.5f, 0.5f};

    bool StretchesX() const { return min.x != max.x; }
    bool StretchesY() const { return min.y != max.y; }
    Vec2 Center() const { return (min + max) / 2; }
    friend bool operator==(const BoxAnchor&, const BoxAnchor&) = default;
};

/// Written `[w, h]` or as one value for both. An axis that is `auto` fits the box's content.
struct BoxSize {
    std::optional<float> width;
    std::optional<float> height;
};

/// Written as one value for all sides, `[sides, top and bottom]` or `[left, top, right, bottom]`.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& outer) const {
        return {outer.min + Vec2{left, bottom}, outer.max - Vec2{right, top}};
    }
};

template <>
struct FieldTraits<BoxAnchor> {
    static void Read(BoxAnchor& value, const Data& data, const ReadContext&);
};

template <>
struct FieldTraits<BoxSize> {
    static void Read(BoxSize& value, const Data& data, const ReadContext&);
    static constexpr int channels = 2;
    static void Get(const BoxSize& value, float* out) {
        out[0] = value.width.value_or(0), out[1] = value.height.value_or(0);
    }
    static void Set(BoxSize& value, const float* in) { value = {in[0], in[1]}; }
};

template <>
struct FieldTraits<Insets> {
    static void Read(Insets& value, const Data& data, const ReadContext&);
};
