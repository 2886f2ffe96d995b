/*
 * Finds out when a bullet that moves itself has hit a target or left its border. Hits come from
 * physics contacts and from a search along the way flown since the last step, and both lead to
 * OnCollide. The search runs before the border test, so a target passed on the way out is still
 * hit.
 */
#include "play/projectiles/free/contact_bullet.h"

#include "app/pool/pooling_manager.h"
#include "engine/physics/physics.h"

void ContactBullet::Describe(Fields& fields) {
    Bullet_Object::Describe(fields);
    fields("igroneShieldCollider", igroneShieldCollider)("fxDestroyIndex", fxDestroyIndex);
    fields("border", border);
}

void ContactBullet::SetBullet(const Shot& shot) {
    Bullet_Object::SetBullet(shot);
    collided = false;
    lastStepPosition.reset();
}

void ContactBullet::Step() {
    HitOnTheWayFlown();
    if (!collided && border.IsOutside(node->Position())) OnLeftBorder();
}

void ContactBullet::HitOnTheWayFlown() {
    const Vec2 here = node->Position();
    // Stored before the early returns, so the next way starts just one step back. In the first
    // step of a flight both ends are the same and there is nothing to search.
    const Vec2 from = std::exchange(lastStepPosition, here).value_or(here);
    const auto body = node->Get<Collider>();
    if (collided || !body) return;
    Shape way = body->WorldShape();
    // Steps that overlap each other leave no gap for contacts to miss.
    if (way.count != 1 || Distance(from, here) <= way.radius) return;
    way.points = {from, here};
    way.count = 2;
    Ref<Collider> first;
    for (const auto& met : Physics::Overlap(way, GetTargetLayer())) {
        if (!IsTarget(*met, igroneShieldCollider)) continue;
        // The overlap may hold several targets; the one nearest to the start of the way was met
        // first.
        if (!first ||
            Distance(from, met->ClosestPoint(from)) < Distance(from, first->ClosestPoint(from))) {
            first = met;
        }
    }
    if (first) OnCollide(*first);
}

void ContactBullet::OnContactEnter(Collider& other) {
    if (!collided && IsTarget(other, igroneShieldCollider)) OnCollide(other);
}

void ContactBullet::OnCollide(Collider& hit) {
    // Set before the report, so a contact that arrives during it finds the flight already spent.
    // The effect follows the report because it asks whether the hit has hidden the target.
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
