/*
 * Collects the nodes of enemy bullets that overlap the camera's view, on the layers asked for.
 */
#pragma once

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "play/projectiles/bullet.h"

/// Those that clearing effects may end.
inline std::vector<Ref<Node>> EnemyBulletsInView(LayerMask layers) {
    const Rect view = Camera::View();
    std::vector<Ref<Node>> found;
    for (const auto& collider : Physics::OverlapBox(view.Center(), view.Size(), 0, layers)) {
        const auto bullet = collider->node->Get<IBullet>();
        // Something else may share these layers, so a node without a bullet is passed over.
        if (bullet && bullet->GetBulletForce() == BulletForceType::Enemy) {
            found.push_back(collider->node);
        }
    }
    return found;
}
