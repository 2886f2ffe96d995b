/*
 * Shows a blast's pooled effect and collects the colliders it reaches, both sized by the same
 * scale.
 */
#include "play/weapons/secondary_weapon.h"

#include "app/pool/pooling_manager.h"

Physics::Colliders Blast::Detonate(Vec2 position, LayerMask layers) const {
    Show(position);
    return Physics::OverlapCircle(position, radius * scale, layers);
}

void Blast::Show(Vec2 position) const {
    const Ref<Node> effect = PoolingManager::GetObject(idEffect, position);
    if (!effect) return;
    // Starts from the template's scale, so that reusing a pooled copy cannot multiply it twice.
    effect->SetLocalScale(PoolingManager::TemplateOf(idEffect)->LocalScale() * scale);
    effect->SetActive(true);
}
