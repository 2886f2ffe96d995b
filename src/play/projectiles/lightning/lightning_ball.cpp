#include "play/projectiles/lightning/lightning_ball.h"

#include "engine/physics/physics.h"
#include "play/projectiles/lightning/lightning.h"
#include "play/run/object_collider.h"

REGISTER_COMPONENT(Lightning_Ball);

namespace {

constexpr size_t targetsPerPoint = 3;
constexpr float attackInterval = 0.02f;

}  // namespace

void Lightning_Ball::Describe(Fields& fields) {
    fields("targetLayer", targetLayer)("allBallLightning", allBallLightning)("ranger", ranger);
}

void Lightning_Ball::Setup(float dmg, float range) {
    damage = dmg;
    ranger = range;
}

void Lightning_Ball::Update() {
    FindEnemies();
    AttackEnemies();
}

void Lightning_Ball::OnDisable() {
    for (const BallLightning& source : allBallLightning) {
        for (const auto& arc : source.allLightnings) arc->SetLightning();
    }
}

void Lightning_Ball::FindEnemies() {
    for (size_t index = 0; index < allBallLightning.size(); ++index) {
        Targets& targets = listAllTargets[index];
        if (targets.size() == targetsPerPoint) continue;
        const Vec2 center = allBallLightning[index].point->Position();
        for (const auto& collider : Physics::OverlapCircle(center, ranger, targetLayer)) {
            const Ref<Node>& found = collider->node;
            if (std::ranges::count(targets, found) > 0 || !ObjectCollider::LiveOn(found)) continue;
            targets.push_back(found);
            // The other points get their turn in a later frame.
            if (targets.size() == targetsPerPoint) return;
        }
    }
}

void Lightning_Ball::AttackEnemies() {
    const bool hurts = Time::Delta() > 0 && Time::PreciseNow() >= timeToAttack;
    if (hurts) timeToAttack = Time::PreciseNow() + attackInterval;
    for (size_t index = 0; index < allBallLightning.size(); ++index) {
        AttackFrom(allBallLightning[index], listAllTargets[index], hurts);
    }
}

void Lightning_Ball::AttackFrom(const BallLightning& source, Targets& targets, bool hurts) const {
    std::erase_if(targets, [this](const Ref<Node>& target) { return !CanHold(target); });
    auto target = targets.rbegin();
    for (const auto& arc : source.allLightnings) {
        if (target == targets.rend()) {
            arc->SetLightning();
            continue;
        }
        arc->SetLightning(source.point->Position(), (*target)->Position());
        if (hurts) ObjectCollider::Hurt(*target, damage);
        ++target;
    }
}

bool Lightning_Ball::CanHold(const Ref<Node>& target) const {
    return ObjectCollider::LiveOn(target) && target->IsShown() &&
           Distance(target->Position(), node->Position()) <= ranger;
}
