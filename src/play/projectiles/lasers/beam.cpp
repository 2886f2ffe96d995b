/*
 * Casts a straight or wall-bouncing ray and draws it. In each physics step `Raycast` looks for
 * live targets and passes them to `impactCallback`; a single beam also records how far it reaches.
 * `LateUpdate` builds the path anew from the node's present position and, for a single beam, that
 * recorded length, and `Draw` shows it. Each straight piece of the path has its own segment,
 * prepared once in `Wake`; segments that are not needed are hidden.
 */
#include "play/projectiles/lasers/beam.h"

#include "engine/physics/physics.h"
#include "engine/render/effects/stroke.h"
#include "play/projectiles/bullet.h"
#include "play/run/game_screen.h"
#include "play/run/object_collider.h"

REGISTER_COMPONENT(Beam);

namespace {

/// A beam that leaves the field runs on this far, so that its end is not seen.
constexpr float overshoot = 2;
/// Keeps rounding from losing a target that lies exactly at the beam's end.
constexpr float castSlack = 0.001f;

/// How far a ray goes along one axis before it leaves the span from `low` to `high`.
float DistanceToEdge(float from, float direction, float low, float high) {
    if (std::abs(direction) < 1e-5f) return std::numeric_limits<float>::infinity();
    return std::max(((direction > 0 ? high : low) - from) / direction, 0.f);
}

}  // namespace

void Beam::Describe(Fields& fields) {
    fields("lineRenderer", lineRenderer)("rayMuzzle", rayMuzzle)("rayImpact", rayImpact);
    fields("isAttacking", isAttacking)("layerMask", layerMask)("beamType", beamType);
    fields("Through", Through)("beamScale", beamScale)("MaxBeamLength", MaxBeamLength);
    fields("beamSize", beamSize)("maxReflexCount", maxReflexCount);
    scroll.Describe(fields);
}

void Beam::Wake() {
    scroll.Randomize();
    // `DrawStrokes` overwrites the widths, so the template's own are saved here first; scaling the
    // current ones would compound `beamSize` every frame.
    for (const auto& stroke : lineRenderer) strokeWidths.push_back(stroke->width);
    segments = {{lineRenderer, rayMuzzle}};
    if (beamType != BeamType::Reflex) return;
    while (std::ssize(segments) < maxReflexCount) segments.push_back(CopyOfFirstSegment());
}

Beam::Segment Beam::CopyOfFirstSegment() const {
    Segment copy;
    for (const auto& stroke : lineRenderer) copy.strokes.push_back(Clone(stroke, node));
    if (rayMuzzle) copy.muzzle = rayMuzzle->CloneInactive(node);
    return copy;
}

void Beam::Raycast() { beamType == BeamType::Reflex ? BeamReflex() : CastSingle(); }

// It looks only as far as it last reached, so it takes a step to notice that its way is free.
void Beam::CastSingle() {
    // The length goes back to full unless a hit below shortens it. With a target at 10, the next
    // cast goes 10.001; once the target is gone, that cast finds nothing and the following one
    // covers all 24.
    const float reach = std::exchange(beamLength, MaxBeamLength);
    isBlocked = false;
    if (!IsArmed() || reach == 0) return;

    const Vec2 start = node->Position();
    const Vec2 end = start + node->Right() * (reach + castSlack);
    for (const CastHit& hit : Physics::CastAll(start, end, layerMask)) {
        const Ref<Node>& object = hit.collider->node;
        if (IsShield(*object) || !ObjectCollider::LiveOn(object)) continue;
        isBlocked = !Through;
        // The floor keeps a hit at distance 0 from storing a reach of 0, which would make the next
        // step return before casting.
        if (isBlocked) beamLength = std::max(hit.distance, castSlack);
        return impactCallback(object);
    }
}

void Beam::BeamReflex() {
    if (!IsArmed()) return;
    const std::vector<Vec2> path = ReflectedPath();
    for (size_t end = 1; end < path.size(); ++end) {
        // Each piece is cast separately, so a target that two pieces cross is reported twice in a
        // step.
        for (const CastHit& hit : Physics::CastAll(path[end - 1], path[end], layerMask)) {
            if (ObjectCollider::LiveOn(hit.collider->node)) impactCallback(hit.collider->node);
        }
    }
}

std::vector<Vec2> Beam::Path() const {
    if (beamType == BeamType::Reflex) return ReflectedPath();
    return {node->Position(), node->Position() + node->Right() * beamLength};
}

// Side walls flip x; top and bottom end the path. In a field of x -5 to 5 and y -10 to 10, a ray
// from (0, 0) along (0.6, 0.8) meets the wall after 8.33 at (5, 6.67). Going back, the exit is
// 4.17 away and the wall 16.67, so it runs 6.17 and ends.
std::vector<Vec2> Beam::ReflectedPath() const {
    const Rect field = GameScreen::Field();
    std::vector<Vec2> path{node->Position()};
    Vec2 facing = node->Right();
    for (int bounce = 0; bounce < maxReflexCount; ++bounce) {
        const Vec2 from = path.back();
        const float toWall = DistanceToEdge(from.x, facing.x, field.min.x, field.max.x);
        const float toExit = DistanceToEdge(from.y, facing.y, field.min.y, field.max.y);
        const bool leavesField = toExit < toWall;
        path.push_back(from + facing * (leavesField ? toExit + overshoot : toWall));
        if (leavesField) break;
        facing.x = -facing.x;
    }
    return path;
}

// Drawn by the frame and not by the step, or it would lag behind a moving owner.
void Beam::LateUpdate() {
    scroll.Advance();
    Draw(Path());
}

void Beam::Draw(const std::vector<Vec2>& path) {
    for (size_t index = 0; index < segments.size(); ++index) {
        const Segment& segment = segments[index];
        // Written as a sum because an empty path, as `OnDisable` passes, would make `path.size() -
        // 1` wrap round.
        const bool isUsed = index + 1 < path.size();
        for (const auto& stroke : segment.strokes) stroke->SetEnabled(isUsed);
        if (isUsed) DrawStrokes(segment, path[index], path[index + 1]);
        if (!segment.muzzle) continue;
        if (isUsed) segment.muzzle->SetPosition(path[index]);
        segment.muzzle->SetActive(isUsed);
    }
    if (!rayImpact) return;
    const bool endsOnSomething = !path.empty() && (isBlocked || beamType == BeamType::Reflex);
    if (endsOnSomething) rayImpact->SetPosition(path.back());
    rayImpact->SetActive(endsOnSomething);
}

void Beam::DrawStrokes(const Segment& segment, Vec2 from, Vec2 to) const {
    for (size_t index = 0; index < segment.strokes.size(); ++index) {
        Line& stroke = *segment.strokes[index];
        stroke.worldSpace = true;
        stroke.points = {from, to};
        stroke.width = strokeWidths[index] * beamSize;
        stroke.material.uvTiling = {Distance(from, to) * beamScale / 10, 1};
        scroll.ApplyTo(stroke);
    }
}
