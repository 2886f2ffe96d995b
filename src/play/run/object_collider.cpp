/*
 * Leads from a node that was hit to the owner that takes the damage. Hurt goes through LiveOn,
 * which drops nodes without a hit-box and owners that are inactive or cannot be damaged. Update
 * feeds that same check by telling the owner each frame whether its colliders are in view.
 */
#include "play/run/object_collider.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "play/run/base_health.h"

namespace {

/// What only peeps over the edge cannot be hit yet.
constexpr float viewInset = 0.5f;

}  // namespace

Ref<ObjectCollider> ObjectCollider::LiveOn(const Ref<Node>& hit) {
    const Ref<ObjectCollider> hitBox = hit ? hit->Get<ObjectCollider>() : nullptr;
    if (!hitBox) return {};
    const Ref<IHealth> health = hitBox->GetIHealthHandler();
    return health && !health->IsInactive() && hitBox->GetIDamageableHandler() ? hitBox : nullptr;
}

bool ObjectCollider::Hurt(const Ref<Node>& hit, const Damager& damager, bool ignoreInvincible) {
    const Ref<ObjectCollider> hitBox = LiveOn(hit);
    if (!hitBox) return false;
    // LiveOn has already made sure that the owner answers IDamageable, so the result needs no
    // check here.
    hitBox->GetIDamageableHandler()->TakeDamage(damager, ignoreInvincible);
    return true;
}

void ObjectCollider::Update() {
    if (const auto health = Handler()->Get<BaseHealth>()) health->ReportOnScreen(IsOnScreen());
}

Ref<Node> ObjectCollider::Handler() const {
    if (handler) return handler;
    for (Ref<Node> above = node; above; above = above->Parent()) {
        if (above->Get<IHealth>()) return above;
    }
    // Falls back to its own node, so the interface getters have a node to ask even when nothing
    // above has health.
    return node;
}

int ObjectCollider::OwnerID() const {
    const Ref<IPooling> pooling = GetIPoolingHandler();
    return pooling ? pooling->GetID() : 0;
}

bool ObjectCollider::IsOnScreen() const {
    const Rect view = Camera::View().Grown(-viewInset);
    // One collider in the shrunken view is enough, so a large owner counts as on screen as soon as
    // one part is well inside.
    return std::ranges::any_of(node->Components(), [&](const Ref<Component>& component) {
        const Ref<Collider> collider = component.As<Collider>();
        return collider && collider->Bounds().Overlaps(view);
    });
}

REGISTER_COMPONENT(ObjectCollider);
