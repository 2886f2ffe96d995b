#pragma once

#include "play/weapons/data/weapon_data.h"
#include "play/weapons/equipped_weapon.h"

/// A measure that grows evenly with a gun's level.
struct LevelCurve {
    constexpr float At(int level) const { return start + perLevel * level; }

    float start;
    float perLevel;
};

/// A mixin with what all ten main guns share: a normal and a super mode, each with its own data
/// and look, and the rule for a hit.
class MainGun : public EquippedWeapon, public IGunSuper {
public:
    void SetSuper(bool value) override;

protected:
    ~MainGun() = default;

    void DescribeMainGun(Fields& fields);
    /// Shows or hides the gun: only the side that fires is seen.
    void SetAttacking(bool value);
    bool MayFire() const { return isAttacking && ship.CanAttack(); }

    template <class T>
    const T& ByMode(const T& normal, const T& super) const {
        return isSuper ? super : normal;
    }
    const WeaponData& ModeData() const { return *ByMode(shotData, shotDataSuper); }
    /// What a hit deals that has this share of the mode's damage. The mode and the ship's bonus
    /// count as they are now, not as they were when the bullet left.
    float HitDamage(float share = 1, float extraBonus = 0) const;

    /// The ship's power plus the gun's rank.
    int level = 0;
    bool isSuper = false;

private:
    const WeaponData* shotData = nullptr;
    const WeaponData* shotDataSuper = nullptr;
    Ref<Node> fxAttack;
    /// Parts of the gun that show in only one mode.
    std::vector<Ref<Node>> normalLook;
    std::vector<Ref<Node>> superLook;
    bool isAttacking = false;
};
