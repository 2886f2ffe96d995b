/*
 * Holds a colour as four floats, with the arithmetic to tint and blend it and a set of ready
 * constants. No channel is clamped here, so products and hand-made values may leave the range 0 to
 * 1.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

/// Straight (not premultiplied) channels from 0 to 1. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Rgb(uint32_t hex, float alpha = 1) {
        // Each shift brings one byte down: 0xff8000 gives 255, 128 and 0. Bits above the lowest 24
        // are ignored.
        return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f, alpha};
    }
    /// From "#RGB", "#RRGGBB", "#RRGGBBAA" or a name such as "yellow".
    static std::optional<Color> Parse(std::string_view text);

    /// "RRGGBB" in upper case.
    std::string ToHex() const;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Compares floats exactly: a channel of 0.5 is written by `ToHex` as 80 and parsed back as 128
    // / 255, which differs.
    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
};

constexpr Color Lerp(const Color& x, const Color& y, float t) {
    return {Lerp(x.r, y.r, t), Lerp(x.g, y.g, t), Lerp(x.b, y.b, t), Lerp(x.a, y.a, t)};
}

namespace Colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color blue{0, 0, 1, 1};
inline constexpr Color cyan{0, 1, 1, 1};
inline constexpr Color yellow = Color::Rgb(0xffeb04);
}  // namespace Colors
