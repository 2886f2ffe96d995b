#pragma once

#include "app/pool/pooling_manager.h"
#include "play/run/enemies/enemy_controller.h"
#include "support/dummy_target.h"

/// A scene to put bosses in. It needs a `PoolingManager`.
class BossTest : public TargetTest {
protected:
    /// That boss, with `changes` to its template, a moment after its entrance has begun.
    static Ref<Node> Place(const std::string& name, const std::string& changes = "") {
        const auto boss = Build("extends: PoolingObjects/Enemies/Bosses/" + name + "\n" + changes);
        PoolingManager::GetObject(boss)->SetPosition({0, 4.5f});
        boss->Get<Enemy::EnemyController>()->Appear({});
        RunSeconds(1.1f);
        return boss;
    }
};
