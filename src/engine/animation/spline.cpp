/*
 * Flattens curves into short straight pieces and finds places on them by distance travelled.
 * `Append` builds the points and their running distances side by side and drops steps of no
 * length; the lookups rely on that, since they search the distances and divide by the gaps between
 * them.
 */
#include "engine/animation/spline.h"

#include <algorithm>

namespace {

// Length is measured along these pieces, so fewer of them would make both the curve and its length
// coarser.
constexpr int piecesPerSegment = 24;
// As a share of its segment's length; four anchors on a circle then give nearly that circle.
constexpr float handleLength = 0.39f;

/// Halves the angle that the neighbours make at an anchor, however far away each of them is.
Vec2 TangentAt(std::span<const Vec2> anchors, size_t index, bool closed) {
    const size_t count = anchors.size();
    const Vec2 here = anchors[index];
    // Adding `count` first keeps the unsigned index from wrapping: index 0 of 4 gives 3. An open
    // end stands in for the neighbour it lacks.
    const Vec2 before = closed || index > 0 ? anchors[(index + count - 1) % count] : here;
    const Vec2 after = closed || index + 1 < count ? anchors[(index + 1) % count] : here;
    return ((here - before).Normalized() + (after - here).Normalized()).Normalized();
}

}  // namespace

Spline Spline::Through(std::span<const Vec2> anchors, bool closed) {
    Spline spline;
    if (anchors.empty()) return spline;
    // `AppendCubic` leaves out its own start, so the first anchor has to be laid down here.
    spline.Append(anchors.front());
    // Four anchors make four segments when closed, the last from 3 to 0, and three when open. The
    // return for no anchors keeps the subtraction from wrapping.
    const size_t segments = closed ? anchors.size() : anchors.size() - 1;
    for (size_t from = 0; from < segments; ++from) {
        const size_t to = (from + 1) % anchors.size();
        // Four anchors on a circle of radius 1 lie 1.414 apart, which gives handles of about 0.55.
        const float reach = Distance(anchors[from], anchors[to]) * handleLength;
        spline.AppendCubic(anchors[from], anchors[from] + TangentAt(anchors, from, closed) * reach,
                           anchors[to] - TangentAt(anchors, to, closed) * reach, anchors[to]);
    }
    return spline;
}

Spline Spline::Polyline(std::span<const Vec2> corners, bool closed) {
    Spline spline;
    for (const Vec2 corner : corners) spline.Append(corner);
    if (closed && !corners.empty()) spline.Append(corners.front());
    return spline;
}

Vec2 Spline::PointAtDistance(float distance, EndOfPathInstruction end) const {
    if (points.size() < 2) return points.empty() ? Vec2{} : points.front();
    const float along = Wrapped(distance, end);
    if (along >= Length()) return points.back();  // exactly, since arrival is tested with ==
    const size_t piece = PieceAt(along);
    return Lerp(points[piece - 1], points[piece],
                InverseLerp(distances[piece - 1], distances[piece], along));
}

Vec2 Spline::DirectionAtDistance(float distance, EndOfPathInstruction end) const {
    if (points.size() < 2) return {};
    const size_t piece = PieceAt(Wrapped(distance, end));
    const Vec2 forward = (points[piece] - points[piece - 1]).Normalized();
    // With a length of 10, a distance of 13 lies on the way back, and 23 repeats to 3, on the way
    // out again.
    const bool returning =
        end == EndOfPathInstruction::Reverse && Repeat(distance, 2 * Length()) > Length();
    return returning ? -forward : forward;
}

void Spline::Append(Vec2 point) {
    const float distance = points.empty() ? 0 : Length() + Distance(points.back(), point);
    // Compares lengths rather than points, so a step too small to change the float sum is dropped
    // as well.
    if (!points.empty() && distance == Length()) return;
    points.push_back(point);
    distances.push_back(distance);
}

void Spline::AppendCubic(Vec2 from, Vec2 fromHandle, Vec2 toHandle, Vec2 to) {
    if (from == to) return;
    for (int piece = 1; piece <= piecesPerSegment; ++piece) {
        const float t = static_cast<float>(piece) / piecesPerSegment;
        const float u = 1 - t;
        Append(from * (u * u * u) + fromHandle * (3 * u * u * t) + toHandle * (3 * u * t * t) +
               to * (t * t * t));
    }
}

float Spline::Wrapped(float distance, EndOfPathInstruction end) const {
    switch (end) {
        case EndOfPathInstruction::Loop: return Repeat(distance, Length());
        case EndOfPathInstruction::Reverse: return PingPong(distance, Length());
        case EndOfPathInstruction::Stop: break;
    }
    return Clamp(distance, 0, Length());
}

size_t Spline::PieceAt(float distance) const {
    // Leaving out the first and last entries keeps the answer between 1 and the last index, given
    // at least two points. With distances 0, 4, 10, a distance of 3 gives 1, while 4 and 10 both
    // give 2: a joint belongs to the piece after it.
    return std::upper_bound(distances.begin() + 1, distances.end() - 1, distance) -
           distances.begin();
}
