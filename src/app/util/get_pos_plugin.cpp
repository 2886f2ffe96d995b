#include "app/util/get_pos_plugin.h"

namespace GetPosPlugin {
namespace {

std::vector<Vec2> Ends(std::span<const Vec2> points) {
    if (points.empty()) return {};
    return {points.front(), points.back()};
}

}  // namespace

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

}  // namespace GetPosPlugin
