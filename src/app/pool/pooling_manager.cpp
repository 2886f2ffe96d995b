/*
 * Lends out copies of templates by id and takes them back for reuse. A request takes an idle copy
 * from instanceLookup or else clones the template; enemy bullets are also listed in activeLookup,
 * so that a full list can give up its oldest. PoolObject deactivates what is returned, then files
 * it as idle or, if it was registered from outside, queues it for delayed destruction. Lending and
 * returning need the instance that Wake sets, while the catalogue of templates is built once and
 * outlives it.
 */
#include "app/pool/pooling_manager.h"

#include <unordered_set>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

REGISTER_COMPONENT(PoolingManager);

namespace {

constexpr std::string_view enemyBulletPaths = "PoolingObjects/Bullets/BulletEnemy/";
/// Long enough for whatever still holds a dead enemy to be done with it.
constexpr float externalDestroyDelay = 3;
constexpr int maxExternalDestroyPerFrame = 4;

struct Catalogue {
    Catalogue() {
        for (const std::string& path : Resources::List(PoolingManager::templatesFolder)) Add(path);
    }

    // Bases that other templates extend have no id of their own.
    void Add(const std::string& path) {
        const Ref<Node> original = Resources::Template(path);
        const auto pooling = original ? original->Get<IPooling>() : nullptr;
        if (!pooling || pooling->GetID() <= 0) return;
        // The first template to claim an id keeps it; a later one is reported and left out, and
        // does not touch the bullet ids.
        if (!templates.emplace(pooling->GetID(), original).second) {
            Log::Warning("[PoolingManager] {} repeats the id [{}]", path, pooling->GetID());
        } else if (path.starts_with(enemyBulletPaths)) {
            bulletKeys.insert(pooling->GetID());
        }
    }

    std::unordered_map<int, Ref<Node>> templates;
    std::unordered_set<int> bulletKeys;
};

const Catalogue& Templates() {
    // Built at the first call and never deleted, so no reference to a template is released during
    // program exit.
    static const auto& catalogue = *new Catalogue;
    return catalogue;
}

auto& instance = *new Ref<PoolingManager>;

bool IsGone(const Ref<Node>& copy) { return !copy; }

Ref<IPooling> PoolingOf(const Node& object) {
    const auto pooling = object.Get<IPooling>();
    if (!pooling) Log::Warning("[PoolingManager] {} is not a pooled object", object.Path());
    return pooling;
}

}  // namespace

void PoolingManager::Wake() {
    instance = this;
    Templates();
}

Ref<Node> PoolingManager::TemplateOf(int id) {
    const auto found = Templates().templates.find(id);
    return found == Templates().templates.end() ? nullptr : found->second;
}

Ref<Node> PoolingManager::GetObject(int id, Vec2 position, float z, float angle) {
    if (!instance) return {};
    const Ref<Node> original = TemplateOf(id);
    if (!original) {
        Log::Warning("[PoolingManager] No template has the id [{}]", id);
        return {};
    }
    Ref<Node> copy = instance->TakeIdle(id);
    if (!copy) copy = original->CloneInactive();
    if (Templates().bulletKeys.contains(id)) instance->activeLookup[id].push_back(copy);
    copy->SetPosition(position, z);
    copy->SetAngle(angle);
    instance->Stamp(*copy->Get<IPooling>());
    return copy;
}

Ref<Node> PoolingManager::GetObject(int id, const Node& lookAt) {
    return GetObject(id, lookAt.Position(), lookAt.Z(), lookAt.Angle());
}

Ref<Node> PoolingManager::GetObject(const Ref<Node>& object) {
    if (!instance) return {};
    if (const auto pooling = PoolingOf(*object)) {
        instance->Stamp(*pooling);
        instance->PruneDestroyedExternals();
        instance->externalObjects.try_emplace(object, externalAlive);
    }
    return object;
}

Ref<Node> PoolingManager::Show(int id, Vec2 position, float z, float angle) {
    const Ref<Node> copy = GetObject(id, position, z, angle);
    if (copy) copy->SetActive(true);
    return copy;
}

Ref<Node> PoolingManager::TakeIdle(int id) {
    Copies& idle = instanceLookup[id];
    while (!idle.empty() && !idle.front()) idle.pop_front();
    // Recycling puts the recalled copy into this same deque by way of PoolObject and Keep, hence
    // the second check for empty.
    if (idle.empty()) RecycleOldestBulletIfFull(id);
    if (idle.empty()) return {};
    const Ref<Node> copy = std::move(idle.front());
    idle.pop_front();
    isIdle[copy] = false;
    return copy;
}

int PoolingManager::CountActiveBullets() {
    if (!instance) return 0;
    size_t count = 0;
    for (const auto& [id, live] : instance->activeLookup) count += live.size();
    return static_cast<int>(count);
}

void PoolingManager::RecycleOldestBulletIfFull(int id) {
    const auto live = activeLookup.find(id);
    if (live == activeLookup.end()) return;
    std::erase_if(live->second, IsGone);
    if (live->second.size() < MaxActiveBulletsPerId) return;
    // Held by value, because pooling it erases its entry from the live list.
    const Ref<Node> oldest = live->second.front();
    for (const auto& component : oldest->Components()) component->CancelCalls();
    PoolObject(oldest);
}

void PoolingManager::PoolObject(Ref<Node> clone) {
    if (!instance || !clone) return;
    clone->SetActive(false);
    instance->DestroyExpiredExternals();

    const auto external = instance->externalObjects.find(clone);
    if (external == instance->externalObjects.end()) {
        const auto pooling = PoolingOf(*clone);
        if (pooling && pooling->GetID() > 0) instance->Keep(clone, pooling->GetID());
    } else if (external->second == externalAlive) {
        // Returned at game time 10, the object is due at 13. The new value also marks it as
        // returned, so a second return does not queue it again.
        external->second = Time::Now() + externalDestroyDelay;
        clone->SetParent(instance->node);
        instance->externalGraveyard.push_back(clone);
    }
}

void PoolingManager::Keep(const Ref<Node>& clone, int id) {
    // The flag's old value reveals a second return, which must stop here: a copy queued twice
    // could go to two holders at once.
    if (std::exchange(isIdle[clone], true)) return;
    clone->SetParent(node);
    instanceLookup[id].push_back(clone);
    if (const auto live = activeLookup.find(id); live != activeLookup.end()) {
        std::erase(live->second, clone);
    }
}

void PoolingManager::DestroyExpiredExternals() {
    // The count restarts only when the frame has changed, so the limit of four holds across
    // several returns in one frame.
    if (std::exchange(externalDestroyFrame, Time::Frame()) != Time::Frame()) {
        externalDestroyedInFrame = 0;
    }
    while (!externalGraveyard.empty() && externalDestroyedInFrame < maxExternalDestroyPerFrame) {
        if (const Ref<Node>& oldest = externalGraveyard.front()) {
            // The delay is the same for each entry, so the queue stands in order of due time, and
            // the first that is not yet due ends the search.
            if (externalObjects.at(oldest) > Time::Now()) return;
            oldest->Destroy();
            ++externalDestroyedInFrame;
        }
        externalGraveyard.pop_front();
    }
}

void PoolingManager::PruneDestroyedExternals() {
    if (externalObjects.size() < externalPruneAt) return;
    std::erase_if(externalObjects, [](const auto& entry) { return !entry.first; });
    // Waiting until the map has doubled keeps the cost of the sweeps small per object: with 300
    // left the next comes at 600, with 100 left at 256.
    externalPruneAt = std::max(externalPruneMin, 2 * externalObjects.size());
}

int PoolingManager::TrimIdle(int keepPerId) {
    if (!instance) return 0;
    int destroyed = 0;
    for (auto& [id, idle] : instance->instanceLookup) {
        std::erase_if(idle, IsGone);
        for (; std::ssize(idle) > std::max(keepPerId, 0); ++destroyed) {
            // Forgotten before it is destroyed, while the reference still finds its entry.
            instance->isIdle.erase(idle.back());
            idle.back()->Destroy();
            idle.pop_back();
        }
    }
    instance->DestroyExpiredExternals();
    return destroyed;
}
