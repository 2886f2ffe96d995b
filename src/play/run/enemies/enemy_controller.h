#pragma once

#include "app/pool/object_pool.h"
#include "engine/behaviour.h"

namespace Enemy {

/// How an enemy comes in before it attacks; here, at once.
class EnemyAppear : public Component {
public:
    virtual void Appear(std::function<void()> callback) { callback(); }
};

struct AppearData {
    /// The wave's place in the run, which scales health.
    int waveIndex = 0;
    /// It belongs to the run's enemy total, so the run hears of its end.
    bool isCounted = true;
};

/// Ties an enemy's parts together, from its placing to its end. One that is simply shown, as a
/// boss's minion is, appears by itself as part of the running wave and counts for nothing.
class EnemyController final : public SubObject {
public:
    void OnEnable() override;
    void OnDisable() override { isPlaced = false; }
    void Update() override { AppearUnlessPlaced(); }

    void Appear(AppearData data);
    /// It has left the field alive.
    void Escape();

    int WaveIndex() const { return placing.waveIndex; }
    /// Neither killed nor gone.
    bool IsInPlay() const { return isPlaced && !isDead && node->IsShown(); }

private:
    void AppearUnlessPlaced();
    void OnDeath();

    AppearData placing;
    bool isPlaced = false;
    bool isDead = false;
};

}  // namespace Enemy
