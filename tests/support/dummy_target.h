#pragma once

#include <string>

#include "play/run/base_health.h"
#include "support/scene_test.h"

/// Writes down its hits, burns and stuns, and never loses health.
struct DummyTarget : BaseHealth, IBurn, IStun {
    void Step() override;
    void TakeDamage(const Damager& damager, bool) override { hits.push_back(damager.damage); }
    void Stun(float seconds) override { stun = seconds; }
    void Burn(const Damager& damager, float burnDamage, float duration) override;

    /// Of hits and burns together.
    float TotalDamage() const;
    void Forget();

    std::vector<float> hits;
    float stun = 0;
    float burnt = 0;

private:
    float burnPerStep = 0;
    float burnEnd = 0;
};

/// A scene with targets to aim at.
class TargetTest : public SceneTest {
protected:
    static constexpr int enemyId = 30001;
    static constexpr int bossId = 37000;

    static Ref<DummyTarget> Target(Vec2 position, const std::string& layer = "Enemy",
                                   int id = enemyId, float health = 100, float radius = 0.3f);
    /// An enemy bullet that hangs there.
    static Ref<Node> HangingBullet(Vec2 position);
    /// The pooled objects of that id that are in the field.
    static std::vector<Ref<Node>> Shown(int id);
    /// The ids of all that is out of the pool, but for targets and the pickups that a run drops.
    static std::vector<int> IdsOutOfPool();
};
