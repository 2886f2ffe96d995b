#pragma once

#include <algorithm>
#include <cmath>

// Angles are degrees, counter-clockwise. The y axis points up and a smaller z is nearer.

inline constexpr float pi = 3.1415927f;
inline constexpr float degToRad = pi / 180;
inline constexpr float radToDeg = 180 / pi;

struct Vec2 {
    float x = 0;
    float y = 0;

    float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    /// Zero for a vector too short to have a direction.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 1e-5f ? Vec2{x / length, y / length} : Vec2{};
    }

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Vec2 operator*(float k, Vec2 a) { return a * k; }
    friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
    constexpr Vec2& operator+=(Vec2 b) { return *this = *this + b; }
    constexpr Vec2& operator-=(Vec2 b) { return *this = *this - b; }
    constexpr Vec2& operator*=(float k) { return *this = *this * k; }
};

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

/// The unit vector of an angle measured from +x.
inline Vec2 Direction(float angle) {
    return {std::cos(angle * degToRad), std::sin(angle * degToRad)};
}
/// The angle of a vector from +x, in -180 to 180.
inline float AngleOf(Vec2 vector) { return std::atan2(vector.y, vector.x) * radToDeg; }
/// Headings are angles measured from +y: 0 flies up, 90 left, 180 down.
inline Vec2 HeadingVector(float heading) { return Direction(heading + 90); }
inline float HeadingOf(Vec2 vector) { return AngleOf(vector) - 90; }
inline Vec2 Rotated(Vec2 vector, float angle) {
    const Vec2 turn = Direction(angle);
    return {vector.x * turn.x - vector.y * turn.y, vector.x * turn.y + vector.y * turn.x};
}

constexpr float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }
/// Unlike `std::clamp` this is defined for crossed bounds: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : (value > high ? high : value);
}
/// Zero counts as positive.
constexpr float Sign(float value) { return value >= 0 ? 1.f : -1.f; }

/// Halves go to the even neighbour.
inline int RoundToInt(double value) { return static_cast<int>(std::lrint(value)); }
inline int FloorToInt(double value) { return RoundToInt(std::floor(value)); }
inline int CeilToInt(double value) { return RoundToInt(std::ceil(value)); }

constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
constexpr Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
constexpr Vec2 Lerp(Vec2 a, Vec2 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
/// Where `value` lies between `a` and `b`, from 0 to 1.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}

/// Wraps into [0, length).
inline float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}
inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, length * 2) - length);
}

/// Lands exactly on the target, so arrival can be tested with `==`.
inline float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
    const float distance = Distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

/// The shorter turn from one angle to another, in -180 to 180.
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}
inline float LerpAngle(float from, float to, float t) {
    return from + DeltaAngle(from, to) * Clamp01(t);
}
inline float MoveTowardsAngle(float from, float to, float maxStep) {
    const float turn = DeltaAngle(from, to);
    return std::abs(turn) <= maxStep ? to : from + Sign(turn) * maxStep;
}

struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 center, Vec2 size) {
        return {center - size / 2, center + size / 2};
    }
    constexpr Vec2 Size() const { return max - min; }
    constexpr Vec2 Center() const { return (min + max) / 2; }
    constexpr bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
    constexpr bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
               other.min.y <= max.y;
    }
    constexpr Rect Grown(float margin) const {
        return {min - Vec2{margin, margin}, max + Vec2{margin, margin}};
    }
    /// Of negative size when they do not overlap.
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    constexpr Rect Including(Vec2 point) const {
        return {{std::min(min.x, point.x), std::min(min.y, point.y)},
                {std::max(max.x, point.x), std::max(max.y, point.y)}};
    }
    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

/// Maps points of one space into another.
struct Affine {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 Point(Vec2 p) const { return origin + Vector(p); }
    /// The upright rectangle round what `area` becomes.
    constexpr Rect Bounds(const Rect& area) const {
        return Rect{Point(area.min), Point(area.min)}
            .Including(Point(area.max))
            .Including(Point({area.min.x, area.max.y}))
            .Including(Point({area.max.x, area.min.y}));
    }
    constexpr bool IsMirrored() const { return Cross(xAxis, yAxis) < 0; }
    /// How much it stretches the length it stretches most.
    float LargestScale() const { return std::max(xAxis.Length(), yAxis.Length()); }
    /// A flattened space has no inverse; it then maps everything to zero.
    constexpr Affine Inverse() const {
        const float area = Cross(xAxis, yAxis);
        if (area == 0) return {{}, {}, {}};
        Affine inverse{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }
    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.Vector(inner.xAxis), outer.Vector(inner.yAxis), outer.Point(inner.origin)};
    }
};
