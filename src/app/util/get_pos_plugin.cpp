/*
 * Computes line geometry, grid paths and evenly stepped curves without keeping any state between
 * calls. The line tests reduce two points to the factors a, b and c and work from the value these
 * give for a point. Curves pass through two stages: a Bezier or Catmull-Rom sampler first turns
 * the control points into a dense polyline, then one shared walker steps along it and fills the
 * caller's lists. The grid searches stand apart and spread breadth first over a plain list of
 * cells.
 */
#include "app/util/get_pos_plugin.h"

#include <algorithm>
#include <deque>

#include "app/debug.h"
#include "engine/core/random.h"

namespace GetPosPlugin {
namespace {

/// Closer than this, two points of a path are one.
constexpr float samePoint = 1e-10f;
/// What a line that is not one is said to lie away.
constexpr float noDistance = 100000;
/// The fixed step of the Bezier samples that are spaced out evenly afterwards.
constexpr float bezierSampling = 0.008f;
constexpr int catmullSamplesPerPoint = 18;
/// The parent of a cell that nothing has reached.
constexpr Vec2 noParent{-10, -10};

// The squared length is compared, so points count as one when less than about 0.00001 apart.
bool IsSame(Vec2 a, Vec2 b) { return (a - b).SqrLength() < samePoint; }

// The sign tells the side of the line, and 0 means on it. The size is the distance times the
// length from pA to pB, so it must be divided by that length to be a distance.
float ValueAt(const LineAB& line, Vec2 point) {
    return line.a * point.x + line.b * point.y + line.c;
}

// The difference must be exactly 1 and the other coordinate exactly equal, so cells need
// whole-number spacing. Diagonal cells are not neighbours.
bool AreNeighbours(Vec2 a, Vec2 b) {
    return (a.x == b.x && std::abs(a.y - b.y) == 1) || (a.y == b.y && std::abs(a.x - b.x) == 1);
}

int IndexOf(std::span<const Vec2> cells, Vec2 cell) {
    const auto found = std::ranges::find(cells, cell);
    return found == cells.end() ? -1 : static_cast<int>(found - cells.begin());
}

/// Headings that lie along an axis come from a point that has landed on its leg's end.
bool IsOnAxis(float degrees) {
    constexpr float axes[] = {0, 90, -90, 180, 270, 360};
    return std::ranges::find(axes, degrees) != std::end(axes);
}

// Walks the path leg by leg and replaces what the output lists held. The path is taken by value
// because the ends of its legs are moved on the way. When headings are asked for there is one for
// each point, except that a path of a single point has none.
void Resample(std::vector<Vec2> path, std::vector<Vec2>& out, std::vector<float>* headings,
              float step, bool racing) {
    out.clear();
    if (headings) headings->clear();
    if (path.empty()) return;
    out.push_back(path.front());
    if (headings && path.size() > 1) headings->push_back(AngleOf(path[1] - path[0]));
    if (!(step > 0)) return;  // it would never advance
    Vec2 at = path.front();
    for (size_t leg = 0; leg + 1 < path.size(); ++leg) {
        Vec2& end = path[leg + 1];
        // When racing, the stride is a share of this leg: with a step of 0.25, a leg of length 8
        // is walked in strides of 2. The leg starts where the one before it really stopped, as its
        // end may have been moved.
        const float stride = racing ? Distance(path[leg], end) * step : step;
        // A leg whose two ends coincide adds nothing, so repeated samples in the path do no harm.
        while (!IsSame(at, end)) {
            // Landing on the end exactly, instead of stepping past it, is what lets the loop
            // finish.
            at = Distance(at, end) <= stride ? end : MoveTowards(at, end, stride);
            out.push_back(at);
            if (headings) {
                // The heading looks from the new point to the end of the leg. On the end itself no
                // direction is left, so the heading before it is repeated.
                const float heading = AngleOf(end - at);
                headings->push_back(IsOnAxis(heading) && !headings->empty() ? headings->back()
                                                                            : heading);
            }
            // Drops a leftover shorter than a stride by ending the leg here. With a stride of 1, a
            // leg of length 2.5 gives points at 1 and 2, and the next leg sets out from 2, not
            // from 2.5.
            if (Distance(at, end) < stride) end = at;
        }
    }
}

std::vector<Vec2> SampleBezier(std::span<const Vec2> points, float step) {
    if (points.empty() || !(step > 0)) {
        return points.empty() ? std::vector<Vec2>{} : std::vector{points.front(), points.back()};
    }
    // The end is added separately because the growing t may miss 1 exactly. Should t also land on
    // 1, the end appears twice.
    std::vector<Vec2> samples;
    for (float t = 0; t <= 1; t += step) samples.push_back(B(t, points));
    samples.push_back(B(1, points));
    return samples;
}

}  // namespace

// Scales the way from A to B: with A (0, 0), B (4, 0) and g 1 the factor is 5 / 4, giving (5, 0).
// A negative g stops short of B.
Vec2 GetPosOutAB(Vec2 A, Vec2 B, float g) {
    const float length = Distance(A, B);
    if (length == 0) return {};
    return A + (B - A) * ((length + g) / length);
}

// Interpolates along the slope: for A (0, 0), B (4, 2) and x = 2 the answer is (2, 1). The early
// returns keep the division from meeting a zero difference.
Vec2 GetPosInLineAB(TypeXY typeXY, float f, Vec2 A, Vec2 B) {
    if (typeXY == TypeXY::X) {
        if (A.x == B.x) return {};
        return {f, A.y + (f - A.x) * (B.y - A.y) / (B.x - A.x)};
    }
    if (A.y == B.y) return {};
    return {A.x + (f - A.y) * (B.x - A.x) / (B.y - A.y), f};
}

// The comparison of x with y picks the edge, and the signs pick the side opposite the point. For
// (1, 3) and a half size of 10 the result lies on y = -10, with x somewhere from -10 to 0.
Vec2 GetPosRandomOutBackgroud(Vec2 _mousePosition, float _mapBackgroundHeigh) {
    const float along = gameRandom.Range(0.f, _mapBackgroundHeigh);
    const float x = _mousePosition.x > 0 ? -1.f : 1.f;
    const float y = _mousePosition.y > 0 ? -1.f : 1.f;
    if (_mousePosition.x <= _mousePosition.y) return {x * along, y * _mapBackgroundHeigh};
    return {x * _mapBackgroundHeigh, y * along};
}

// For (0, 1) and (2, 1) this gives a = 0, b = 2 and c = -2, which is zero wherever y = 1. Two
// equal points give a = b = 0, which describes no line.
LineAB Line(Vec2 pA, Vec2 pB) {
    const float a = pA.y - pB.y;
    const float b = pB.x - pA.x;
    return {pA, pB, a, b, -(a * pA.x + b * pA.y)};
}

float sign(Vec2 p1, Vec2 p2, Vec2 p3) {
    return (p1.x - p3.x) * (p2.y - p3.y) - (p2.x - p3.x) * (p1.y - p3.y);
}

// The point is inside when it lies on the same side of all three edges, so the corners may run
// either way round. A value of 0 counts as not negative.
bool IsPointInTriangle(Vec2 point, Vec2 P, Vec2 Q, Vec2 R) {
    const bool b1 = sign(point, P, Q) < 0;
    const bool b2 = sign(point, Q, R) < 0;
    const bool b3 = sign(point, R, P) < 0;
    return b1 == b2 && b2 == b3;
}

// The cross product of the two steps grows with their lengths, so a turn between very short steps
// can fall under the tolerance and count as straight.
int DirectLeftRight(Vec2 p1, Vec2 p2, Vec2 p3) {
    const float cross = Cross(p2 - p1, p3 - p2);
    if (std::abs(cross) < epsilon) return 0;
    return cross > 0 ? 1 : -1;
}

int PointsSameSide(Vec2 _a, Vec2 _b, Vec2 _p1, Vec2 _p2) {
    const int s1 = DirectLeftRight(_a, _b, _p1);
    const int s2 = DirectLeftRight(_a, _b, _p2);
    if (s1 == 0 || s2 == 0) return 0;
    return s1 == s2 ? 1 : -1;
}

bool IsIntersect(Vec2 pA1, Vec2 pB1, Vec2 pA2, Vec2 pB2) {
    return IsIntersect(Line(pA1, pB1), Line(pA2, pB2));
}

// Each segment's ends must lie on opposite sides of the other's line, which makes the product
// negative. Comparing with the small tolerance instead of 0 lets an end that just touches count
// too.
bool IsIntersect(const LineAB& _line1, const LineAB& _line2) {
    return ValueAt(_line2, _line1.pA) * ValueAt(_line2, _line1.pB) < epsilon &&
           ValueAt(_line1, _line2.pA) * ValueAt(_line1, _line2.pB) < epsilon;
}

Vec2 GetPosIntersect(Vec2 pA1, Vec2 pB1, Vec2 pA2, Vec2 pB2) {
    return GetPosIntersect(Line(pA1, pB1), Line(pA2, pB2));
}

// Solves the two line equations by Cramer's rule. For y = 1 as (0, 2, -2) and x = 1 as (-2, 0, 2),
// det is 4 and the answer is (4 / 4, 4 / 4) = (1, 1). A det near 0 means parallel lines and must
// not be divided by.
Vec2 GetPosIntersect(const LineAB& _line1, const LineAB& _line2) {
    const auto& [pA1, pB1, a1, b1, c1] = _line1;
    const auto& [pA2, pB2, a2, b2, c2] = _line2;
    const float det = a1 * b2 - b1 * a2;
    if (std::abs(det) <= epsilon) return pNull;
    return {(b1 * c2 - b2 * c1) / det, (a2 * c1 - a1 * c2) / det};
}

float DisWithLine(Vec2 posM, Vec2 pA, Vec2 pB) { return DisWithLine(posM, Line(pA, pB)); }

// Dividing by the length of (a, b) turns the line's value into a distance: for the line (0, 2,
// -2), a point with y = 3 has the value 4, and 4 / 2 = 2.
float DisWithLine(Vec2 posM, const LineAB& line) {
    const float norm = std::sqrt(line.a * line.a + line.b * line.b);
    if (norm < epsilon) {
        Oru::Debug::Log("Phuong trinh duong thang truyen vao co van de tra ve 100000");
        return noDistance;
    }
    return std::abs(ValueAt(line, posM)) / norm;
}

// The queue serves cells in order of their distance from posA, so the first time posB is reached
// is by a shortest way. posA need not be in the list, but posB must be. Every cell taken from the
// queue scans the whole list, so the cost grows with the square of the number of cells.
std::vector<Vec2> BFS(std::span<const Vec2> lisPosCanMove, Vec2 posA, Vec2 posB) {
    std::vector<bool> marked(lisPosCanMove.size());
    std::vector<Vec2> parents(lisPosCanMove.size(), noParent);
    std::deque<Vec2> queue{posA};
    int reached = -1;
    while (!queue.empty() && reached < 0) {
        const Vec2 from = queue.front();
        queue.pop_front();
        for (size_t cell = 0; cell < lisPosCanMove.size() && reached < 0; ++cell) {
            if (marked[cell] || !AreNeighbours(lisPosCanMove[cell], from)) continue;
            queue.push_back(lisPosCanMove[cell]);
            // Marking on entry to the queue, not on leaving it, gives each cell one parent and one
            // turn.
            marked[cell] = true;
            parents[cell] = from;
            if (lisPosCanMove[cell] == posB) reached = static_cast<int>(cell);
        }
    }
    if (reached < 0) {
        Oru::Debug::Log("Khong tim thay duong di");
        return {};
    }
    // Follows the parents back from posB and stops before posA, then turns the list round. From
    // (0, 0) to (2, 0) it collects (2, 0), (1, 0) and returns them reversed. The step count bounds
    // the walk.
    std::vector<Vec2> way{lisPosCanMove[reached]};
    for (size_t steps = 0; steps <= lisPosCanMove.size() && parents[reached] != posA; ++steps) {
        reached = IndexOf(lisPosCanMove, parents[reached]);
        if (reached < 0) break;
        way.push_back(lisPosCanMove[reached]);
    }
    std::ranges::reverse(way);
    return way;
}

// The same spread without a goal, so it runs until the queue is empty. posA is not marked at the
// start: if it is in the list and has a neighbour there, it appears in the result as well.
std::vector<Vec2> BFS(std::span<const Vec2> lisPosCanMove, Vec2 posA) {
    std::vector<bool> marked(lisPosCanMove.size());
    std::vector<Vec2> reachable;
    std::deque<Vec2> queue{posA};
    while (!queue.empty()) {
        const Vec2 from = queue.front();
        queue.pop_front();
        for (size_t cell = 0; cell < lisPosCanMove.size(); ++cell) {
            if (marked[cell] || !AreNeighbours(lisPosCanMove[cell], from)) continue;
            marked[cell] = true;
            queue.push_back(lisPosCanMove[cell]);
            reachable.push_back(lisPosCanMove[cell]);
        }
    }
    return reachable;
}

// The curve has one degree more than it has points: the first one is its first two.
Vec2 B(float _t, std::span<const Vec2> _P) {
    if (_P.empty()) return {};
    const int degree = static_cast<int>(_P.size());
    Vec2 sum;
    // Terms 0 and 1 both take the first point. With two points the degree is 2, and at t = 0.5 the
    // weights are 0.25 + 0.5 for the first and 0.25 for the second.
    for (int i = 0; i <= degree; ++i) {
        const float weight = static_cast<float>(C(degree, i)) *
                             std::pow(_t, static_cast<float>(i)) *
                             std::pow(1 - _t, static_cast<float>(degree - i));
        sum += _P[std::max(i - 1, 0)] * weight;
    }
    return sum;
}

int C(int _n, int _i) { return Factorial(_n) / (Factorial(_i) * Factorial(_n - _i)); }

// 12! = 479001600 is the largest that a 32-bit int holds, which sets the limit on the points of a
// curve. Values below 2 give 1.
int Factorial(int _n) {
    int product = 1;
    for (int factor = 2; factor <= _n; ++factor) product *= factor;
    return product;
}

std::vector<Vec2> GetLisPosBezier(std::span<const Vec2> _arrPosToDraw, float _smoothPoint) {
    return SampleBezier(_arrPosToDraw, _smoothPoint);
}

// Equal steps of the parameter are not equal distances, so the curve is sampled finely and then
// walked at the wanted spacing. When racing, the legs are the short chords between those samples,
// not the stretches between the given points.
void GetLisPosBezier(std::span<const Vec2> points, std::vector<Vec2>& _lisPosOut, float _smooth,
                     bool _isMoveRacing) {
    Resample(SampleBezier(points, bezierSampling), _lisPosOut, nullptr, _smooth, _isMoveRacing);
}

void GetLisPosBezier(std::span<const Vec2> points, std::vector<Vec2>& _lisPosOut,
                     std::vector<float>& _lisAngleEachPosOut, float _smooth, bool _isMoveRacing) {
    Resample(SampleBezier(points, bezierSampling), _lisPosOut, &_lisAngleEachPosOut, _smooth,
             _isMoveRacing);
}

// Interp needs a neighbour on both sides of each section, so the ends get one each. For (0, 0),
// (1, 0), (3, 0) these are (-1, 0) and (5, 0).
std::vector<Vec2> PathControlPointGenerator(std::span<const Vec2> path) {
    if (path.size() < 2) return {path.begin(), path.end()};
    std::vector<Vec2> pts(path.size() + 2);
    std::ranges::copy(path, pts.begin() + 1);
    const size_t last = pts.size() - 1;
    pts[0] = pts[1] + (pts[1] - pts[2]);
    pts[last] = pts[last - 1] + (pts[last - 1] - pts[last - 2]);
    // On a closed path the last point repeats the first, so the neighbours come from across the
    // seam, and the curve passes through it without a kink.
    if (IsSame(pts[1], pts[last - 1])) {
        pts[0] = pts[last - 2];
        pts[last] = pts[2];
    }
    return pts;
}

// Each section runs from its second control point at u = 0 to its third at u = 1, and the outer
// two only shape it. With fewer than four points there is no section, and the middle point is
// returned.
Vec2 Interp(std::span<const Vec2> pts, float t) {
    if (pts.size() < 4) return pts.empty() ? Vec2{} : pts[pts.size() / 2];
    const int sections = static_cast<int>(pts.size()) - 3;
    // Five control points make two sections, so t = 0.75 falls in section 1 at u = 0.5. The cap
    // keeps t = 1 at the end of the last section, not past it. Only the upper end is capped, so t
    // must not be below 0.
    const int k = std::min(static_cast<int>(std::floor(t * sections)), sections - 1);
    const float u = t * sections - k;
    const Vec2 a = pts[k], b = pts[k + 1], c = pts[k + 2], d = pts[k + 3];
    return ((-a + b * 3.f - c * 3.f + d) * (u * u * u) +
            (a * 2.f - b * 5.f + c * 4.f - d) * (u * u) + (c - a) * u + b * 2.f) *
           0.5f;
}

std::vector<Vec2> GetLisPosTypeRoadMapDefense(std::span<const Vec2> _arrPathToDraw) {
    if (_arrPathToDraw.empty()) return {};
    const std::vector<Vec2> pts = PathControlPointGenerator(_arrPathToDraw);
    // Three points give 54 steps and therefore 55 points, as the start is added on its own.
    const int samples = catmullSamplesPerPoint * static_cast<int>(_arrPathToDraw.size());
    std::vector<Vec2> way{Interp(pts, 0)};
    for (int i = 1; i <= samples; ++i) {
        way.push_back(Interp(pts, static_cast<float>(i) / static_cast<float>(samples)));
    }
    return way;
}

void GetLisPosTypeRoadMapDefense(std::span<const Vec2> points, std::vector<Vec2>& _lisPosOut,
                                 float _smooth, bool _isMoveRacing) {
    Resample(GetLisPosTypeRoadMapDefense(points), _lisPosOut, nullptr, _smooth, _isMoveRacing);
}

void GetLisPosTypeRoadMapDefense(std::span<const Vec2> points, std::vector<Vec2>& _lisPosOut,
                                 std::vector<float>& _lisAngleEachPosOut, float _smooth,
                                 bool _isMoveRacing) {
    Resample(GetLisPosTypeRoadMapDefense(points), _lisPosOut, &_lisAngleEachPosOut, _smooth,
             _isMoveRacing);
}

void GetLisPointSmootAndLisAngleEachPoint(std::vector<Vec2> _lisPointMove,
                                          std::vector<Vec2>& _lisPosOut, float _smootPoitMove,
                                          bool _isMoveRacing) {
    Resample(std::move(_lisPointMove), _lisPosOut, nullptr, _smootPoitMove, _isMoveRacing);
}

void GetLisPointSmootAndLisAngleEachPoint(std::vector<Vec2> _lisPointMove,
                                          std::vector<Vec2>& _lisPosOut,
                                          std::vector<float>& _lisAngleEachPosOut,
                                          float _smootPoitMove, bool _isMoveRacing) {
    Resample(std::move(_lisPointMove), _lisPosOut, &_lisAngleEachPosOut, _smootPoitMove,
             _isMoveRacing);
}

}  // namespace GetPosPlugin
