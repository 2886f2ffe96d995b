#pragma once

#include "play/run/base_health.h"

namespace Enemy {

/// Health in one or more lives, each scaled for the run when it begins.
class EnemyHealth : public BaseHealth {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;

    void Initialize() override;
    void Initialize(int wave);
    /// Ends the current life. On the last one it raises `onDeath`, whatever `isAutoDie` says.
    void DestroyObject() override;

    /// Gives it armour that melts in its first seconds in view, so that a wave is fought on the
    /// field and not shot down unseen at the edge.
    void HardenForEntry() { Run(IEMeltArmor()); }

    int LifeCount() const { return static_cast<int>(lives.size()); }
    /// What is left of all its lives together, from 0 to 1.
    float TotalShare() const;

    /// In place of `onDeath` when `isAutoDie` is off.
    Signal<BaseHealth&> onFakeDie;
    /// The base health of each life.
    std::vector<float> lives{1000};
    /// Already lowered when the events of a life's end run.
    int remainLifeCount = 0;
    bool isAutoDie = true;

protected:
    void SetStartHealthPoint() override;
    void OnEmptied() override { EndLife(isAutoDie ? onDeath : onFakeDie); }

private:
    Routine IEMeltArmor();
    void EndLife(const Signal<BaseHealth&>& onLast);

    float startArmor = 0;
    /// How long the entry armour lasts at full move speed: enough for a gunner to fire once.
    float entrySeconds = 1.2f;
    int waveIndex = 0;
};

}  // namespace Enemy
