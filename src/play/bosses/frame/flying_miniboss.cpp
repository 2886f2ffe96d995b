/*
 * Flies a miniboss along its path or to a point, and switches its facing of the ship. Each flight
 * lowers `hasArrived` before it sets off and raises it from its callback, which is what `IEArrive`
 * waits for.
 */
#include "play/bosses/frame/flying_miniboss.h"

#include "play/run/enemies/enemy_look_at_player.h"
#include "play/run/enemies/enemy_movement.h"

namespace Enemy {

void FlyingMiniboss::Describe(Fields& fields) {
    BossFrame::Describe(fields);
    fields("moveScript", moveScript)("lookatPlayer", lookatPlayer)("path", path);
}

Routine FlyingMiniboss::IETakeOff() {
    // The body does not follow the ship until "Appear" is over and the hit-boxes are on.
    SetFacing(false);
    co_await IEOpen("Appear");
    SetFacing(true);
    FlyPath();
}

Routine FlyingMiniboss::IEPass(std::string trigger) {
    SetFacing(true);
    FlyPath();
    SetTrigger(trigger);
    // The flight ends the pass, not the state: a looping state might never report its end.
    co_await IEArrive();
}

void FlyingMiniboss::FlyPath() {
    hasArrived = false;
    moveScript->MoveObject(path, [this] { hasArrived = true; });
}

void FlyingMiniboss::FlyTo(Vec2 point, float speed) {
    hasArrived = false;
    moveScript->MoveToPoint(point, speed, [this] { hasArrived = true; });
}

Routine FlyingMiniboss::IEArrive() const {
    co_await Until([this] { return hasArrived; });
}

void FlyingMiniboss::SetFacing(bool facesShip) const {
    lookatPlayer->SetEnabled(facesShip);
    facesShip ? lookatPlayer->StartTarget() : lookatPlayer->StopTarget();
}

Routine FlyingMiniboss::IETurnBack(float speed) {
    hasTurnedBack = false;
    lookatPlayer->LerpToDefault(true, speed, [this] { hasTurnedBack = true; });
    co_await Until([this] { return hasTurnedBack; });
    // Comes after the wait, so that facing is switched off only once the turn is complete.
    SetFacing(false);
}

}  // namespace Enemy
