/*
 * Draws one lightning arc that jumps from target to target. `Setup` starts `CheckAndAttack`, which
 * finds each target and waits for `IEAttack` to play the strike. The two share `start` and `end`,
 * so the next search begins where the last strike ended. The node goes back to the pool when no
 * target is in range or the hops are used up.
 */
#include "play/weapons/drones/bullet_lightning.h"

#include "app/pool/pooling_manager.h"
#include "engine/animation/animator.h"
#include "play/projectiles/lightning/lightning.h"
#include "play/weapons/targeting.h"

namespace {

constexpr float strikeSeconds = 0.25f;

}  // namespace

void BulletLightning::Describe(Fields& fields) { fields("lightning", lightning); }

void BulletLightning::Setup(LayerMask targetLayer, float attackRange, int maxTarget,
                            BulletCallback onImpact, std::vector<Ref<Node>> excludeFirstTargets) {
    Run(CheckAndAttack(targetLayer, attackRange, maxTarget, std::move(onImpact),
                       std::move(excludeFirstTargets)));
}

Routine BulletLightning::CheckAndAttack(LayerMask layers, float range, int hops,
                                        BulletCallback onImpact, std::vector<Ref<Node>> excludes) {
    Ref<Node> root = node;
    start = node->Position();
    // The first strike is not a hop, hence `<=`: 3 hops allow 4 strikes.
    for (int strike = 0; strike <= hops; ++strike) {
        const Ref<Node> target = NearestTarget(start, range, range, layers, excludes);
        if (!target) break;
        co_await IEAttack(root, target);
        // Called after the strike has played, so the damage comes about 0.25 seconds after the arc
        // appears.
        if (onImpact) onImpact(target, end);
        root = target;
        start = end;
        // Replaces the list, so the caller's excludes hold for the first strike only.
        excludes = {target};
    }
    PoolingManager::PoolObject(node);
}

Routine BulletLightning::IEAttack(Ref<Node> root, Ref<Node> target) {
    if (const auto animator = lightning->node->Get<Animator>()) animator->SetTrigger("Active");
    const float timeToEnd = Time::Now() + strikeSeconds;
    while (Time::Now() < timeToEnd) {
        if (root && root->IsShown()) start = root->Position();
        if (target && target->IsShown()) end = target->Position();
        lightning->SetLightning(start, end);
        co_await NextFrame();
    }
}

REGISTER_COMPONENT(BulletLightning);
