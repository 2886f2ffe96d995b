/*
 * Gives ship bodies their common parts: the saved rank found by id, touch switched on all
 * colliders of the node, and the clips of the two forms.
 */
#include "play/ship/fuselages/fuselage.h"

#include "data/save/data_save_spaceship.h"
#include "engine/animation/skeleton.h"
#include "engine/physics/collider.h"

void Fuselage::Describe(Fields& fields) { fields("id", id)("skeleton", skeleton); }

int Fuselage::Rank() const { return DataSaveSpaceship::GetRank(id); }

void Fuselage::SetTouchable(bool touchable) {
    for (const auto& collider : node->GetAll<Collider>()) collider->SetEnabled(touchable);
}

float Fuselage::PlayTransform(bool isRight, bool isTutorial) {
    const std::string name =
        std::string(isTutorial ? "TransformTut" : "Transform") + (isRight ? "" : "2");
    skeleton->Play(name);
    return skeleton->Duration(name);
}

// The suffix is on the other side here: "Transform" goes with the right form, which then rests in
// "Idle2".
void Fuselage::HoldForm(bool isRight) { skeleton->Play(isRight ? "Idle2" : "Idle"); }
