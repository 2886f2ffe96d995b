#pragma once

#include <deque>
#include <map>
#include <unordered_map>

#include "app/pool/object_pool.h"

/// Hands out and takes back copies of the templates under `templatesFolder` by pool id. Each scene
/// that needs one has its own; without one `GetObject` answers empty and the rest do nothing.
class PoolingManager final : public Component {
public:
    static constexpr Vec2 unplaced{-255, -255};
    /// Past this many live copies of one enemy bullet, the oldest is recalled.
    static constexpr size_t MaxActiveBulletsPerId = 200;
    /// Where the templates lie. A scene that has a pool reads them all as it wakes.
    static constexpr std::string_view templatesFolder = "PoolingObjects";

    /// An inactive copy: set it up, then activate it. Empty, with a warning, for an unknown id.
    static Ref<Node> GetObject(int id, Vec2 position = unplaced, float z = 0, float angle = 0);
    /// At another node's place and angle.
    static Ref<Node> GetObject(int id, const Node& lookAt);
    /// Registers an object that was made elsewhere. Once returned it is destroyed, not reused.
    static Ref<Node> GetObject(const Ref<Node>& object);
    /// `GetObject` and activation in one, for effects.
    static Ref<Node> Show(int id, Vec2 position, float z = 0, float angle = 0);
    /// Takes its own copy: disabling may change what the caller's reference holds.
    static void PoolObject(Ref<Node> clone);

    /// Destroys the idle copies beyond the first few of each id, and answers how many.
    static int TrimIdle(int keepPerId = 0);
    /// The enemy bullets in use.
    static int CountActiveBullets();
    /// The template of an id; empty if there is none.
    static Ref<Node> TemplateOf(int id);

    void Wake() override;

private:
    using Copies = std::deque<Ref<Node>>;

    Ref<Node> TakeIdle(int id);
    void RecycleOldestBulletIfFull(int id);
    void Stamp(IPooling& pooling) { pooling.SetInstanceID(currentInstanceID++); }
    void Keep(const Ref<Node>& clone, int id);
    void DestroyExpiredExternals();
    void PruneDestroyedExternals();

    static constexpr float externalAlive = -1;
    static constexpr size_t externalPruneMin = 256;

    std::map<int, Copies> instanceLookup;
    std::map<int, Copies> activeLookup;
    /// For each copy that was ever returned, whether it lies in `instanceLookup`.
    std::unordered_map<Ref<Node>, bool> isIdle;
    float currentInstanceID = 0;

    /// Outside objects, with the game time at which each is due for destruction.
    std::unordered_map<Ref<Node>, float> externalObjects;
    Copies externalGraveyard;
    size_t externalPruneAt = externalPruneMin;
    int64_t externalDestroyFrame = -1;
    int externalDestroyedInFrame = 0;
};
