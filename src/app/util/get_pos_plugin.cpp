#include "app/util/get_pos_plugin.h"

namespace GetPosPlugin {
namespace {

constexpr float fineStep = 0.008f;
constexpr float samePointSqrDistance = 1e-10f;

std::vector<Vec2> Ends(std::span<const Vec2> points) {
    if (points.empty()) return {};
    return {points.front(), points.back()};
}

}  // namespace

Vec2 GetPosOutAB(Vec2 a, Vec2 b, float g) {
    const float length = Distance(a, b);
    return length == 0 ? Vec2{} : a + (b - a) * (length + g) / length;
}

Vec2 B(float t, std::span<const Vec2> points) {
    if (points.empty()) return {};
    const int degree = static_cast<int>(points.size());
    Vec2 sum;
    float binomial = 1;
    for (int index = 0; index <= degree; ++index) {
        const float weight = binomial * std::pow(t, static_cast<float>(index)) *
                             std::pow(1 - t, static_cast<float>(degree - index));
        sum += points[std::max(index - 1, 0)] * weight;
        binomial = binomial * (degree - index) / (index + 1);
    }
    return sum;
}

std::vector<Vec2> GetLisPosBezier(std::span<const Vec2> points, float smoothPoint) {
    if (points.empty() || !(smoothPoint > 0)) return Ends(points);
    std::vector<Vec2> samples;
    for (float t = 0; t <= 1; t += smoothPoint) samples.push_back(B(t, points));
    samples.push_back(B(1, points));
    return samples;
}

std::vector<Vec2> GetLisPosBezier(std::span<const Vec2> points, float smooth, bool isMoveRacing) {
    return GetLisPointSmootAndLisAngleEachPoint(GetLisPosBezier(points, fineStep), smooth,
                                                isMoveRacing);
}

std::vector<Vec2> GetLisPointSmootAndLisAngleEachPoint(std::span<const Vec2> points, float step,
                                                       bool isMoveRacing) {
    if (points.empty() || !(step > 0)) return Ends(points);
    std::vector<Vec2> path{points.front()};
    for (const Vec2 end : points.subspan(1)) {
        const float stride = isMoveRacing ? Distance(path.back(), end) * step : step;
        while ((end - path.back()).SqrLength() >= samePointSqrDistance) {
            const Vec2 next = MoveTowards(path.back(), end, stride);
            if (next == path.back()) break;  // a stride too short for a float to take
            path.push_back(next);
            if (Distance(next, end) < stride) break;
        }
    }
    return path;
}

}  // namespace GetPosPlugin
