#include "play/projectiles/free/contact_bullet.h"

#include "app/pool/pooling_manager.h"

void ContactBullet::Describe(Fields& fields) {
    Bullet_Object::Describe(fields);
    fields("igroneShieldCollider", igroneShieldCollider)("fxDestroyIndex", fxDestroyIndex);
    fields("border", border);
}

void ContactBullet::SetBullet(const Shot& shot) {
    Bullet_Object::SetBullet(shot);
    collided = false;
}

void ContactBullet::Step() {
    if (border.IsOutside(node->Position())) OnLeftBorder();
}

void ContactBullet::OnContactEnter(Collider& other) {
    if (!collided && IsTarget(other, igroneShieldCollider)) OnCollide(other);
}

void ContactBullet::OnCollide(Collider& hit) {
    collided = true;
    ReportLastHit(hit.node);
    DestroyedEffect(hit.node);
    ReturnToPool();
}

void ContactBullet::DestroyedEffect(const Ref<Node>& hit) {
    if (fxDestroyIndex <= 0) return;
    const Ref<Node> effect = PoolingManager::Show(fxDestroyIndex, node->Position(), node->Z());
    // Under a target that the hit has just hidden, the effect would never play or come back.
    if (effect && effectFollowsTarget && hit->IsShown()) effect->SetParent(hit);
}

void ContactBullet::EndFlight() {
    ReportEnd();
    ReturnToPool();
}
