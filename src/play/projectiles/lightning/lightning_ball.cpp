/*
 * Lets each point of a ball seize nearby targets, hold them with arcs and hurt them at intervals.
 * Every update advances the ball's clock, fills free places, then drops lost targets, deals damage
 * and redraws the arcs. The target lists match the points by index, so `OnEnable` has to size them
 * before the first update.
 */
#include "play/projectiles/lightning/lightning_ball.h"

#include "engine/physics/physics.h"
#include "play/run/object_collider.h"
#include "play/weapons/targeting.h"

REGISTER_COMPONENT(Lightning_Ball);

namespace {

constexpr size_t targetsPerPoint = 3;
constexpr float attackInterval = 0.02f;

}  // namespace

void Lightning_Ball::Describe(Fields& fields) {
    fields("targetLayer", targetLayer)("allBallLightning", allBallLightning)("ranger", ranger);
}

void Lightning_Ball::Setup(float dmg, float range) {
    ranger = range;
    damager.damage = dmg;
}

void Lightning_Ball::Update() {
    time += Time::Delta();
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
            // Duplicates are ruled out within one point only, so two points can hold the same
            // target and both hurt it.
            if (std::ranges::count(targets, found) > 0 || !CanBeAttacked(found)) continue;
            targets.push_back(found);
            // The other points get their turn in a later frame.
            if (targets.size() == targetsPerPoint) return;
        }
    }
}

void Lightning_Ball::AttackEnemies() {
    const bool hurts = timeToAttack <= time;
    // Counted from the current time, so missed intervals are not made up: frames of 0.05 s give
    // one hit each, not two.
    if (hurts) timeToAttack = time + attackInterval;
    for (size_t index = 0; index < allBallLightning.size(); ++index) {
        AttackFrom(allBallLightning[index], listAllTargets[index], hurts);
    }
}

// The newest target takes the first arc.
void Lightning_Ball::AttackFrom(const BallLightning& source, Targets& targets, bool hurts) const {
    std::erase_if(targets, [this](const Ref<Node>& target) { return !CanHold(target); });
    size_t arc = 0;
    for (auto target = targets.rbegin(); target != targets.rend(); ++target, ++arc) {
        if (hurts) ObjectCollider::Hurt(*target, damager);
        // A target without an arc of its own is still hurt.
        if (arc < source.allLightnings.size()) {
            source.allLightnings[arc]->SetLightning(source.point->Position(),
                                                    (*target)->Position());
        }
    }
    // Hides the arcs left over: with one target held, `arc` is 1 here, so the second and third are
    // cleared.
    for (; arc < std::min(targetsPerPoint, source.allLightnings.size()); ++arc) {
        source.allLightnings[arc]->SetLightning();
    }
}

// Measured from the ball, not the point. With a reach of 5, a target 4.5 beyond a point that is
// itself 1 out in the same direction is found, then dropped at 5.5 before it is hurt.
bool Lightning_Ball::CanHold(const Ref<Node>& target) const {
    return CanBeAttacked(target) && Distance(target->Position(), node->Position()) <= ranger;
}
