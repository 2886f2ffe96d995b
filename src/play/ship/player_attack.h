#pragma once

#include "play/ship/loadout.h"

class ParticleSystem;

/// Holds the main gun and the cannon of each side. Only the active side fires.
class PlayerAttack : public Component {
public:
    static constexpr int maxCannonRounds = 3;

    void Describe(Fields& fields) override;

    /// Builds both sides, which then wait for `ResumeAttack`. `setup` needs no `isCanAttack`.
    void Init(const WeaponPair& mainGuns, const WeaponPair& cannonPair, GunSetupData setup);
    /// Rebuilds the main guns alone, and resumes fire.
    void Init(const WeaponPair& mainGuns, GunSetupData setup);

    void PowerUp(int powerLevel);
    void OnSuperPowerUp(bool active);
    /// Starts that side and stops the other, unless `isLocked`.
    void TransformTypes(bool isRight);
    void UpdateGunStatus(bool isRight);
    void UpdateCannonStatus(bool isRight);
    void ResumeAttack();
    void StopAttack();
    void StopCannonsOnly();
    /// Fires one round.
    void PulseCannon(bool isRight);

    /// 0 when that side has no cannon.
    float GetActiveCannonBulletSpeed(bool isRight) const;
    int GetGunLevelWithRank(int index) const { return lv + allMainGunRanks.at(index); }
    Vec2 GunWorldPosition() const { return gunParent->Position(); }
    bool IsRightType() const { return isRightType; }
    bool IsSuperPowerUp() const { return isSuperPowerUp; }

    int cannonsMultipleShot = 1;
    /// Freezes the choice of side.
    bool isLocked = false;
    /// False while the overdrive beam fires.
    bool isMainGunCanAttack = true;

private:
    using Sides = std::array<Ref<Node>, 2>;

    void Mount(Sides& weapons, const WeaponPair& pair, const GunSetupData& setup);
    void MountMainGuns(const WeaponPair& mainGuns, const GunSetupData& setup);
    GunSetupData WithFireGate(GunSetupData setup);
    void PassOnPower(const Ref<Node>& gun) const;
    void PassOnSuper() const;

    Ref<Node> gunParent;
    Ref<ParticleSystem> fxSuper;

    Sides guns;
    Sides cannons;
    std::array<int, 2> allMainGunRanks{};
    std::array<int, 2> allCannonRanks{};
    int lv = 0;
    bool isRightType = false;
    bool isSuperPowerUp = false;
    bool isStopped = false;
};
