/*
 * Fits a screen of fixed size into a window and converts points between the two. `Configure` sets
 * both sizes, while `SetWindowSize` later changes the window's alone. `Viewport` is worked out
 * afresh from them at each call, and both conversions go through it, so they agree with what is
 * drawn.
 */
#include "engine/render/screen.h"

#include <charconv>

namespace Screen {
namespace {

// Both shapes are height over width.
constexpr float widestShape = 16.f / 9;
constexpr float tallestShape = 2.3f;
constexpr int shortestSide = 90;
constexpr int longestSide = 8192;

Vec2 size{540, 960};
Vec2 windowSize = size;
float resolutionScale = 1;

Vec2 Rounded(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }

/// 0 when the text is not a sensible side.
int ParseSide(std::string_view text) {
    int side = 0;
    const char* end = text.data() + text.size();
    // Trailing text such as "540px" stops the parse before the end. Empty text and numbers too
    // large for an int leave `side` at 0, which the range refuses.
    const bool whole = std::from_chars(text.data(), end, side).ptr == end;
    return whole && side >= shortestSide && side <= longestSide ? side : 0;
}

}  // namespace

void Configure(int windowWidth, int windowHeight) {
    windowSize = Vec2(windowWidth, windowHeight);
    // A 1920x1080 window is too wide, so its height decides: 1080 / (16 / 9) = 607.5, giving
    // 608x1080.
    size = Rounded({std::min(windowSize.x, windowSize.y / widestShape),
                    std::min(windowSize.y, windowSize.x * tallestShape)});
}

bool Configure(std::string_view text) {
    const size_t cross = text.find('x');
    if (cross == text.npos) return false;
    const int width = ParseSide(text.substr(0, cross));
    const int height = ParseSide(text.substr(cross + 1));
    if (width == 0 || height == 0) return false;
    Configure(width, height);
    return true;
}

int Width() { return static_cast<int>(size.x); }
int Height() { return static_cast<int>(size.y); }
Vec2 Size() { return size; }
Rect SafeRect() { return {{}, size}; }

void SetResolutionScale(float scale) { resolutionScale = Clamp(scale, 0.1f, 1); }
float ResolutionScale() { return resolutionScale; }

// The least side keeps the viewport at least a pixel wide, since `FromWindow` divides by its
// width.
void SetWindowSize(Vec2 next) { windowSize = {std::max(next.x, 4.f), std::max(next.y, 4.f)}; }
Vec2 WindowSize() { return windowSize; }

Rect Viewport() {
    // The tighter side sets the scale: 540x960 in a 1920x1920 window doubles to 1080x1920, with
    // bars 420 wide at the left and right.
    const Vec2 shown = Rounded(size * std::min(windowSize.x / size.x, windowSize.y / size.y));
    const Vec2 corner = Rounded((windowSize - shown) / 2);
    return {corner, corner + shown};
}

Vec2 FromWindow(Vec2 windowPoint) {
    const Rect viewport = Viewport();
    // Turns y upward before taking off the bar. Points over the bars come out below 0 or beyond
    // the screen's size.
    const Vec2 fromCorner = Vec2{windowPoint.x, windowSize.y - windowPoint.y} - viewport.min;
    return fromCorner * (size.x / viewport.Size().x);
}

Vec2 ToWindow(Vec2 screenPoint) {
    const Rect viewport = Viewport();
    const Vec2 point = viewport.min + screenPoint * (viewport.Size().x / size.x);
    return {point.x, windowSize.y - point.y};
}

}  // namespace Screen
