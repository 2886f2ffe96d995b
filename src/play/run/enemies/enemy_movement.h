#pragma once

#include "engine/animation/spline.h"
#include "engine/behaviour.h"

class BezierPath;
struct SpawnerPath;

namespace Enemy {

/// Moves an enemy, one move at a time. Every speed is scaled by the run's enemy move speed.
class EnemyMovement final : public Component {
public:
    using Callback = std::function<void()>;
    /// The point of the field at a distance along some route.
    using Track = std::function<Vec2(float distance)>;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void LateUpdate() override;

    /// Flies to the path's start and along it. Only a path that stops ever completes.
    void MoveObject(const Ref<BezierPath>& path, EndOfPathInstruction end, float speed, float delay,
                    Callback onComplete = {});
    void MoveObject(const SpawnerPath& path, Callback onComplete = {});
    void MoveToPoint(Vec2 end, float speed, Callback callback = {});
    /// A flight put together from the steps below.
    void Fly(Routine flight) { Restart(moving, std::move(flight)); }
    void StopMove() { moving.Stop(); }

    Routine IEStraight(Vec2 end, float speed);
    /// Brakes as it arrives.
    Routine IEGlide(Vec2 end, float speed);
    Routine IEFollow(Track track, float length, float speed);
    /// Swings `sway` units to either side, and ends wherever the time is up.
    Routine IEHover(float seconds, float sway);
    /// Flies on until it is out of the field, gathering speed if `fromRest`, and escapes.
    Routine IELeave(Vec2 direction, float speed, bool fromRest);

    /// Where its wave has it stop, it stays until it is killed.
    bool holdsGround = false;

private:
    Routine IEMoveAlong(Track track, float length, float speed, float delay, bool isLap,
                        Callback onComplete);
    Routine IEMoveToPoint(Vec2 end, float speed, Callback callback);

    /// The part that turns; it is drawn nose down.
    Ref<Node> parentRotate;
    /// It points where it flies.
    bool facing = false;
    /// Otherwise it leans by this many degrees for each unit a second sideways.
    float bank = 0;

    RoutineHandle moving;
    std::optional<Vec2> lastPosition;
    bool hasTurned = false;
};

}  // namespace Enemy
