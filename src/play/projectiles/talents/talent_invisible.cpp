/*
 * Runs a timed zone that checks at short intervals which of the watched objects lie within its
 * radius. `Watch` stores the objects, `OnEnable` sizes the picture and starts `CheckPlayer`, and
 * `Holds` answers from the flags of the latest check, so its answer can lag by `checkInterval`.
 */
#include "play/projectiles/talents/talent_invisible.h"

#include "app/pool/pooling_manager.h"
#include "data/balance/run/data_balance_talent.h"

REGISTER_COMPONENT(Talent_Invisible, Talent_Invisible1);

namespace {

constexpr float radiusPerScale = 8;
constexpr float checkInterval = 0.1f;

}  // namespace

float Talent_Invisible::ZoneScale() const { return DataBalanceTalent::InvisibleScale; }

float Talent_Invisible::LifeTime() const { return DataBalanceTalent::InvisibleTime; }

void Talent_Invisible::OnEnable() {
    node->Child(0)->SetLocalScale(ZoneScale());
    // The radius follows the picture's scale: a scale of 8 gives 8 * 8 = 64 units.
    Run(CheckPlayer(ZoneScale() * radiusPerScale));
}

void Talent_Invisible::Watch(std::vector<Ref<Node>> objects) {
    listObjects = std::move(objects);
    // The flags share their index with `listObjects`, so both must be replaced together.
    listTouching.assign(listObjects.size(), false);
}

bool Talent_Invisible::Holds(const Ref<Node>& object) const {
    const auto found = std::ranges::find(listObjects, object);
    return found != listObjects.end() && listTouching[found - listObjects.begin()];
}

Routine Talent_Invisible::CheckPlayer(float radius) {
    const float timeToDie = Time::Now() + LifeTime();
    while (!listObjects.empty() && !Time::HasReached(Time::Now(), timeToDie)) {
        for (size_t index = 0; index < listObjects.size(); ++index) {
            const Ref<Node>& object = listObjects[index];
            // An object that is gone or hidden keeps the flag of its last check.
            if (!object || !object->IsShown()) continue;
            listTouching[index] = Distance(object->Position(), node->Position()) < radius;
        }
        co_await Seconds(checkInterval);
    }
    // A zone with nothing to watch goes back to the pool without calling back.
    if (!listObjects.empty() && poolCallback) poolCallback(this);
    PoolingManager::PoolObject(node);
}
