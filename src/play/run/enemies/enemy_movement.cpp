/*
 * Moves an enemy's node with one routine at a time and turns its drawn part to suit. Both forms of
 * `MoveObject` reduce their path to a function from distance to point, which `IEMoveAlong` flies
 * to and then follows; these and `MoveToPoint` hand their routine to `Fly`, which replaces the
 * running one. `LateUpdate` takes no word from the moves: it works out a velocity from the change
 * in position since the last frame, whatever caused it.
 */
#include "play/run/enemies/enemy_movement.h"

#include "data/stages/data_balance_maps.h"
#include "engine/animation/bezier_path.h"
#include "play/run/enemies/enemy_controller.h"
#include "play/run/enemies/path_data.h"
#include "play/run/game_screen.h"

namespace Enemy {

REGISTER_COMPONENT(EnemyMovement);

namespace {

constexpr float pathZ = 7;
constexpr float pointZ = 5;
constexpr float endless = std::numeric_limits<float>::infinity();
/// Farther than this from a path's start, it flies there first.
constexpr float startTolerance = 0.1f;
constexpr float brakingDistance = 1.6f;
constexpr float swayPeriod = 4;
constexpr float takeOffSeconds = 0.7f;
/// Far enough beyond the edge for the largest hull to be out of sight.
constexpr float goneMargin = 1.7f;
/// Slower than this it is hovering, and points down.
constexpr float facingSpeed = 1.4f;
constexpr float turnRate = 10;

// The distance for this frame. The run's multiplier is read anew at each step, so a change of it
// takes effect in mid-flight.
float StepOf(float speed) {
    return speed * DataBalanceMaps::GetEnemyMoveSpeedMultiple() * Time::Delta();
}

}  // namespace

void EnemyMovement::Describe(Fields& fields) {
    fields("parentRotate", parentRotate)("facing", facing)("bank", bank);
    fields("holdsGround", holdsGround);
}

// An enemy enabled again may stand somewhere else. Forgetting the old position keeps that jump
// from being read as a velocity, and clearing `hasTurned` lets the first turn snap.
void EnemyMovement::OnEnable() {
    lastPosition.reset();
    hasTurned = false;
}

void EnemyMovement::LateUpdate() {
    if (!parentRotate || (!facing && bank == 0) || Time::Delta() == 0) return;
    const Vec2 here = node->Position();
    if (const auto before = std::exchange(lastPosition, here)) {
        const Vec2 velocity = (here - *before) / Time::Delta();
        const bool isFacing = facing && velocity.Length() > facingSpeed;
        // The part is drawn nose down, so the heading of the reversed velocity is what points its
        // nose along the flight: straight down gives 0 and leaves it as drawn. Otherwise it leans,
        // so 2 units a second sideways with a `bank` of 5 makes 10 degrees.
        const float wanted = isFacing ? HeadingOf(-velocity) : velocity.x * bank;
        // The first turn takes the whole angle at once, so that a new enemy isn't seen swinging
        // round. Later ones close about a sixth of the gap in a frame of 1/60 second.
        const float share = std::exchange(hasTurned, true) ? turnRate * Time::Delta() : 1;
        parentRotate->SetLocalAngle(LerpAngle(parentRotate->LocalAngle(), wanted, share));
    }
}

void EnemyMovement::MoveObject(const Ref<BezierPath>& path, EndOfPathInstruction end, float speed,
                               float delay, Callback onComplete) {
    StopMove();
    // A missing path counts as already flown: `onComplete` runs inside this call, before it
    // returns.
    if (!path) return onComplete ? onComplete() : void();
    const Track track = [path, end](float at) { return path->GetPointAtDistance(at, end); };
    const float length = end == EndOfPathInstruction::Loop ? endless : path->Length();
    Fly(IEMoveAlong(track, length, speed, delay, false, std::move(onComplete)));
}

void EnemyMovement::MoveObject(const SpawnerPath& route, Callback onComplete) {
    using enum SpawnerPath::PathType;
    StopMove();
    if (!route.path) return onComplete ? onComplete() : void();
    // `Jump` uses the spline's own loop, which wraps the distance round to the start. `Loop`
    // instead stops at the end and passes `isLap` below, so that `IEMoveAlong` flies back to the
    // start before the next lap.
    const auto end = route.pathType == Reverse ? EndOfPathInstruction::Reverse
                     : route.pathType == Jump  ? EndOfPathInstruction::Loop
                                               : EndOfPathInstruction::Stop;
    // Holds a copy of the route, since the routine goes on after this call. Each sample goes
    // through `GetScreenPoint` again, so a `Local` route shifts with its map layer during the
    // flight.
    const Track track = [route, end](float at) {
        return route.path->GetScreenPoint(route.path->GetPointAtDistance(at, end),
                                          route.spaceType == SpawnerPath::SpaceType::Local);
    };
    const float length = end == EndOfPathInstruction::Stop ? route.path->GetMaxLength() : endless;
    Fly(IEMoveAlong(track, length, route.speed, 0, route.pathType == Loop, std::move(onComplete)));
}

void EnemyMovement::MoveToPoint(Vec2 end, float speed, Callback callback) {
    Fly(IEMoveToPoint(end, speed, std::move(callback)));
}

Routine EnemyMovement::IEMoveAlong(Track track, float length, float speed, float delay, bool isLap,
                                   Callback onComplete) {
    if (delay > 0) co_await Seconds(delay);
    node->SetZ(pathZ);
    // An endless track never leaves `IEFollow`, so neither the lap test nor `onComplete` is
    // reached. On a closed route the end lies on the start, and the straight leg is skipped.
    do {
        if (Distance(node->Position(), track(0)) > startTolerance) {
            co_await IEStraight(track(0), speed);
        }
        co_await IEFollow(track, length, speed);
    } while (isLap);
    if (onComplete) onComplete();
}

Routine EnemyMovement::IEMoveToPoint(Vec2 end, float speed, Callback callback) {
    node->SetZ(pointZ);
    co_await IEStraight(end, speed);
    if (callback) callback();
}

Routine EnemyMovement::IEStraight(Vec2 end, float speed) {
    // Takes at least one frame even when already at `end`, unlike `IEGlide`. The exact comparison
    // works because `MoveTowards` lands on its goal instead of passing it.
    do {
        co_await NextFrame();
        node->SetPosition(MoveTowards(node->Position(), end, StepOf(speed)));
    } while (node->Position() != end);
}

Routine EnemyMovement::IEGlide(Vec2 end, float speed) {
    while (node->Position() != end) {
        co_await NextFrame();
        // Full pace down to 1.6 units away, then falling with the square root of the distance,
        // which makes for even braking: at 0.4 units the ratio is 0.25 and the pace a half.
        const float pace = std::sqrt(Clamp01(Distance(node->Position(), end) / brakingDistance));
        node->SetPosition(MoveTowards(node->Position(), end, StepOf(speed) * pace));
    }
}

Routine EnemyMovement::IEFollow(Track track, float length, float speed) {
    for (float distance = 0; distance < length;) {
        co_await NextFrame();
        // Cut to `length`, so that the last step lands on the very end of the track however long
        // the frame was.
        distance = std::min(distance + StepOf(speed), length);
        node->SetPosition(track(distance));
    }
}

Routine EnemyMovement::IEHover(float seconds, float sway) {
    const Vec2 centre = node->Position();
    for (float time = 0; time < seconds; time += Time::Delta()) {
        // The swing widens over the first second, so the enemy doesn't start sideways with a jerk.
        // With a `sway` of 2 the reach is 1 after half a second.
        const float reach = sway * Clamp01(time);
        node->SetPosition(centre + Vec2{reach * std::sin(2 * pi * time / swayPeriod), 0});
        co_await NextFrame();
    }
}

Routine EnemyMovement::IELeave(Vec2 direction, float speed, bool fromRest) {
    // Being outside isn't enough: the direction must also no longer lead towards the centre. An
    // enemy that begins above the field and flies down is outside at first, but still has to
    // cross.
    const auto isGone = [&] {
        const Rect field = GameScreen::Field();
        return !field.Grown(goneMargin).Contains(node->Position()) &&
               Dot(direction, field.Center() - node->Position()) <= 0;
    };
    for (float pace = fromRest ? 0 : 1; !isGone();) {
        co_await NextFrame();
        pace = MoveTowards(pace, 1, Time::Delta() / takeOffSeconds);
        node->Move(direction * StepOf(speed) * pace);
    }
    node->Get<EnemyController>()->Escape();
}

}  // namespace Enemy
