/*
 * Shows one set of pods on a mount two levels above it by hiding the others found there, and
 * triggers the shot animation.
 */
#include "play/weapons/cannons/cannon_pods.h"

#include "engine/animation/animator.h"

void CannonPods::Deploy() {
    if (const Ref<Node> mount = node->Parent()->Parent()) {
        for (const auto& pods : mount->GetAllInChildren<CannonPods>()) {
            if (pods->node != node) pods->node->SetActive(false);
        }
    }
    node->SetActive(true);
}

void CannonPods::Kick() { node->Get<Animator>()->SetTrigger("Shoot"); }

REGISTER_COMPONENT(CannonPods);
