#pragma once

#include <deque>

#include "play/ship/loadout.h"

class MainGunGhost;
class PlayerAttack;

/// Beside `PlayerAttack`: calls ghosts of the active side's main gun, from its first rank up.
class MainGunGhostCaller final : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;
    /// A preview that is closed takes its ghosts with it.
    void OnDisable() override;

    void Init(const Ref<PlayerAttack>& attack, const WeaponPair& guns, const GunSetupData& setup);
    /// Calls a ghost of the new side at once.
    void OnFireModeSwitch(bool isRightType);

private:
    bool MayCall(int side) const;
    void SpawnGhost(int side);

    Ref<Node> ghostBodySource;
    LayerMask enemyBulletLayer;

    Ref<PlayerAttack> playerAttack;
    WeaponPair mainGuns;
    GunSetupData setupData;
    /// By side, the game time of its last ghost: long ago, so that the first comes at once.
    std::array<float, 2> lastGhostTime{};
    /// Oldest first.
    std::deque<Ref<MainGunGhost>> ghosts;
};
