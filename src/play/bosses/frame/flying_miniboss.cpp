#include "play/bosses/frame/flying_miniboss.h"

#include "play/run/enemies/enemy_look_at_player.h"
#include "play/run/enemies/enemy_movement.h"

namespace Enemy {

void FlyingMiniboss::Describe(Fields& fields) {
    BossFrame::Describe(fields);
    fields("moveScript", moveScript)("lookatPlayer", lookatPlayer)("path", path);
}

Routine FlyingMiniboss::IETakeOff() {
    lookatPlayer->SetEnabled(false);
    co_await IEOpen("Appear");
    lookatPlayer->SetEnabled(true);
    moveScript->MoveObject(path);
}

}  // namespace Enemy
