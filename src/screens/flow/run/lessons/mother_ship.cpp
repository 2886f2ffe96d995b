/*
 * Shows the switch lesson's progress on the mothership, as a ring of segments and a pair of gun
 * pads.
 */
#include "screens/flow/run/lessons/mother_ship.h"

#include "engine/animation/animator.h"
#include "engine/render/sprite.h"

REGISTER_COMPONENT(MotherShip);

void MotherShip::Describe(Fields& fields) {
    fields("hangar", hangar)("circleLoader", circleLoader)("allSlots", allSlots);
}

void MotherShip::ScaleLoader(float stepScale, float numberScaleMax) {
    // Steps beyond the maximum are dropped, and once the ring is full isDone keeps later calls
    // from emptying it.
    if (stepScale > numberScaleMax || isDone) return;
    isDone = stepScale == numberScaleMax;
    circleLoader->node->Parent()->SetActive(true);
    circleLoader->material.removedSegments = circleLoader->material.segments - stepScale;
}

void MotherShip::ShowActiveGun(bool isRight) {
    allSlots[isRight]->Get<Animator>()->SetTrigger("On");
    allSlots[!isRight]->Get<Animator>()->SetTrigger("Off");
}
