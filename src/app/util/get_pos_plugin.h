#pragma once

#include <span>
#include <vector>

#include "app/util/my_physics_2d.h"

/// Plane geometry and the sampling of paths: Bezier and Catmull-Rom curves, evenly spaced
/// points along them with their headings, and shortest ways over a grid of cells.
namespace GetPosPlugin {

/// What the meeting of two (nearly) parallel lines answers.
inline constexpr Vec2 pNull{-10000, 10000};
/// The tolerance of the side, crossing, meeting and distance tests.
inline constexpr float epsilon = 0.01f;

enum class TypeXY { X, Y };

// Lines and points.

/// The point beyond `B`, `g` further from `A` than `B` is; the origin when the two are one.
Vec2 GetPosOutAB(Vec2 A, Vec2 B, float g);
/// The point of the line through `A` and `B` whose x (`X`) or y (`Y`) is `f`; the origin when
/// the line has no such point or has every one.
Vec2 GetPosInLineAB(TypeXY typeXY, float f, Vec2 A, Vec2 B);
/// A random point on the edge of the square of half size `_mapBackgroundHeigh` round the origin,
/// on the far side from the given point.
Vec2 GetPosRandomOutBackgroud(Vec2 _mousePosition, float _mapBackgroundHeigh);

LineAB Line(Vec2 pA, Vec2 pB);
/// Below 0 on one side of the line from `p2` to `p3`, above on the other.
float sign(Vec2 p1, Vec2 p2, Vec2 p3);
bool IsPointInTriangle(Vec2 point, Vec2 P, Vec2 Q, Vec2 R);
/// 1 for a left turn from `p1` through `p2` to `p3`, -1 for a right one, 0 when straight on.
int DirectLeftRight(Vec2 p1, Vec2 p2, Vec2 p3);
/// 1 when both points lie on one side of the line through `_a` and `_b`, -1 when on either
/// side, 0 when one of them is on it.
int PointsSameSide(Vec2 _a, Vec2 _b, Vec2 _p1, Vec2 _p2);
/// Whether the two segments cross or touch.
bool IsIntersect(Vec2 pA1, Vec2 pB1, Vec2 pA2, Vec2 pB2);
bool IsIntersect(const LineAB& _line1, const LineAB& _line2);
/// Where the two endless lines meet; `pNull` when they are parallel.
Vec2 GetPosIntersect(Vec2 pA1, Vec2 pB1, Vec2 pA2, Vec2 pB2);
Vec2 GetPosIntersect(const LineAB& _line1, const LineAB& _line2);
/// 100000 for a line that is not one, as both its a and b are 0.
float DisWithLine(Vec2 posM, Vec2 pA, Vec2 pB);
float DisWithLine(Vec2 posM, const LineAB& line);

// Ways over a grid of cells, which neighbour when they lie one apart across or up.

/// The shortest way from `posA` to `posB`, without `posA`; empty when there is none.
std::vector<Vec2> BFS(std::span<const Vec2> lisPosCanMove, Vec2 posA, Vec2 posB);
/// Every cell that can be reached from `posA`, nearest first.
std::vector<Vec2> BFS(std::span<const Vec2> lisPosCanMove, Vec2 posA);

// Curves and paths.

/// The Bezier point at `_t`. The first point counts twice, so the curve leaves it at zero speed.
/// Up to 12 points: the coefficients are whole numbers.
Vec2 B(float _t, std::span<const Vec2> _P);
int C(int _n, int _i);
int Factorial(int _n);
/// Samples `B` every `_smoothPoint` of its parameter, and once more at its end. Given a step
/// that is not above 0, only the first and the last point.
std::vector<Vec2> GetLisPosBezier(std::span<const Vec2> _arrPosToDraw, float _smoothPoint);
/// The curve, at points `_smooth` apart (or cut into about 1 / `_smooth` parts a leg, when
/// `_isMoveRacing`), with the heading of each point in degrees when asked.
void GetLisPosBezier(std::span<const Vec2> points, std::vector<Vec2>& _lisPosOut, float _smooth,
                     bool _isMoveRacing);
void GetLisPosBezier(std::span<const Vec2> points, std::vector<Vec2>& _lisPosOut,
                     std::vector<float>& _lisAngleEachPosOut, float _smooth, bool _isMoveRacing);

/// The path with a point added before and after it, straight on or, for a closed path, round.
std::vector<Vec2> PathControlPointGenerator(std::span<const Vec2> path);
/// The Catmull-Rom point at `t` over such control points.
Vec2 Interp(std::span<const Vec2> pts, float t);
/// A smooth way through every point of the path, 18 samples a point.
std::vector<Vec2> GetLisPosTypeRoadMapDefense(std::span<const Vec2> _arrPathToDraw);
void GetLisPosTypeRoadMapDefense(std::span<const Vec2> points, std::vector<Vec2>& _lisPosOut,
                                 float _smooth, bool _isMoveRacing);
void GetLisPosTypeRoadMapDefense(std::span<const Vec2> points, std::vector<Vec2>& _lisPosOut,
                                 std::vector<float>& _lisAngleEachPosOut, float _smooth,
                                 bool _isMoveRacing);

/// Walks the path in steps of `_smootPoitMove`: a leg's leftover shorter than a step is skipped,
/// and a leg shorter than a step is walked to its end. With `_isMoveRacing` the step is that
/// share of each leg. Nothing but the first point for a step that is not above 0.
void GetLisPointSmootAndLisAngleEachPoint(std::vector<Vec2> _lisPointMove,
                                          std::vector<Vec2>& _lisPosOut, float _smootPoitMove,
                                          bool _isMoveRacing);
/// The same with the heading of each point. A heading straight along an axis is taken for one
/// that comes from landing on the leg's end, and the one before it is kept.
void GetLisPointSmootAndLisAngleEachPoint(std::vector<Vec2> _lisPointMove,
                                          std::vector<Vec2>& _lisPosOut,
                                          std::vector<float>& _lisAngleEachPosOut,
                                          float _smootPoitMove, bool _isMoveRacing);

}  // namespace GetPosPlugin
