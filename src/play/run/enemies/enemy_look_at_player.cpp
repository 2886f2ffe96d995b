/*
 * Turns one part each frame, in one of two ways. While a return is pending, `Update` moves the
 * part at a steady rate to the rest angle stored by `Wake`; otherwise, while targeting, it eases
 * the part towards its quarry. A pending return outranks aiming, so `StartTarget` has to clear it
 * as well as set the flag.
 */
#include "play/run/enemies/enemy_look_at_player.h"

#include "play/run/game_manager.h"

REGISTER_COMPONENT(EnemyLookAtPlayer);

void EnemyLookAtPlayer::Describe(Fields& fields) {
    fields("parentRotate", parentRotate)("target", target)("nose", nose)("limit", limit);
    fields("lerpSpeed", lerpSpeed)("isTargeting", isTargeting);
    fields("StartTarget", &EnemyLookAtPlayer::StartTarget);
    fields("StopTarget", &EnemyLookAtPlayer::StopTarget);
}

void EnemyLookAtPlayer::Wake() {
    if (!parentRotate) parentRotate = node;
    restAngle = parentRotate->LocalAngle();
}

void EnemyLookAtPlayer::StartTarget() {
    isTargeting = true;
    returning.reset();
}

void EnemyLookAtPlayer::LerpToDefault(bool autoRotate, float speed,
                                      std::function<void()> callback) {
    returning = Return{autoRotate, speed, std::move(callback)};
}

void EnemyLookAtPlayer::Update() {
    if (returning) {
        TurnBack();
    } else if (isTargeting) {
        Aim();
    }
}

void EnemyLookAtPlayer::Aim() {
    const Ref<Node> quarry = target ? target : GameManager::Player();
    if (!quarry) return;
    // In the parent's space, so that a mirrored limb aims true as well.
    Vec2 way = quarry->Position() - parentRotate->Position();
    if (const Ref<Node> parent = parentRotate->Parent())
        way = parent->ToWorld().Inverse().Vector(way);
    // The turn is measured from rest, not from the present angle, so `limit` bounds the pose
    // itself. With rest 0, nose 180 and a heading of 150 the turn is -30, and a limit of 20 cuts
    // it to -20.
    const float turn = Clamp(DeltaAngle(restAngle, HeadingOf(way) - nose), -limit, limit);
    parentRotate->SetLocalAngle(
        LerpAngle(parentRotate->LocalAngle(), restAngle + turn, lerpSpeed * Time::Delta()));
}

void EnemyLookAtPlayer::TurnBack() {
    const float angle =
        MoveTowardsAngle(parentRotate->LocalAngle(), restAngle, returning->speed * Time::Delta());
    parentRotate->SetLocalAngle(angle);
    if (angle != restAngle) return;
    // Taken out before the call, because a return without `autoRotate` stays pending and comes
    // through here every frame: the callback still runs once. It runs last, so it may begin
    // another return without having it reset here.
    const auto callback = std::exchange(returning->callback, {});
    if (returning->autoRotate) returning.reset();
    if (callback) callback();
}
