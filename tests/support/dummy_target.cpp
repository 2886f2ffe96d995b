/*
 * Makes targets that record what strikes them, bullets that hang in place, and lists of the pooled
 * objects in the scene. Hits are kept one by one, while a burn adds to `burnt` on each step until
 * its time is up.
 */
#include "support/dummy_target.h"

#include <numeric>

#include "app/pool/object_pool.h"
#include "engine/scene/scenes.h"
#include "play/projectiles/bullet.h"

REGISTER_COMPONENT(DummyTarget);

void DummyTarget::Step() {
    if (Time::Now() < burnEnd) burnt += burnPerStep;
}

void DummyTarget::Burn(const Damager& damager, float burnDamage, float duration) {
    // A new burn replaces the running one. The amount falls on every step, not every second:
    // damage 10 with `burnDamage` 0.5 burns 5 a step.
    burnPerStep = damager.damage * burnDamage;
    burnEnd = Time::Now() + duration;
}

float DummyTarget::TotalDamage() const { return std::accumulate(hits.begin(), hits.end(), burnt); }

void DummyTarget::Forget() {
    // A burn still running is not stopped and goes on adding.
    hits.clear();
    stun = 0;
    burnt = 0;
}

Ref<DummyTarget> TargetTest::Target(Vec2 position, const std::string& layer, int id, float health,
                                    float radius) {
    const Ref<Node> node =
        Build(fmt::format("{{layer: {}, ObjectPool: {}, DummyTarget: , ObjectCollider: , "
                          "CircleCollider: {{radius: {}}}}}",
                          layer, id, radius));
    node->SetPosition(position);
    const auto target = node->Get<DummyTarget>();
    target->startHp = health;
    target->Initialize();
    return target;
}

Ref<Node> TargetTest::HangingBullet(Vec2 position) {
    constexpr int orb = 81001;
    return FireBullet(orb, position, {.lifetime = 60});
}

std::vector<Ref<Node>> TargetTest::Shown(int id) {
    std::vector<Ref<Node>> shown;
    for (const auto& copy : Scenes::FindAll<ObjectPool>()) {
        if (copy->GetID() == id && copy->node->IsShown()) shown.push_back(copy->node);
    }
    return shown;
}

std::vector<int> TargetTest::IdsOutOfPool() {
    std::vector<int> ids;
    for (const auto& pooled : Scenes::FindAll<ObjectPool>()) {
        const bool isPickup = pooled->node->GetLayer() == Layer::Named("Item");
        // Targets carry an `ObjectPool` too, hence the second check. An id appears once for each
        // copy.
        if (!isPickup && !pooled->node->Get<DummyTarget>()) ids.push_back(pooled->GetID());
    }
    return ids;
}
