/*
 * Copies a target's position, Z, angle and scale onto its node in each LateUpdate, and leaves it
 * alone without a target.
 */
#include "app/effects/constraint_transform.h"

REGISTER_COMPONENT(ConstraintTransform);

void ConstraintTransform::LateUpdate() {
    if (!target) return;
    node->SetPosition(target->Position(), target->Z());
    node->SetAngle(target->Angle());
    node->SetLocalScale(scaleMode == ScaleMode::LocalScale ? target->LocalScale()
                                                           : target->Scale());
}
