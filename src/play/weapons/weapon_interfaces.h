#pragma once

#include <functional>

class WeaponData;

/// What a weapon may ask of its ship. The callbacks are asked at the moment of use, so a bonus
/// picked up later reaches weapons that were set up earlier. Any of them may be empty.
struct GunSetupData {
    using Bonus = std::function<float()>;

    /// 1 plus the bonus, to multiply a hit by.
    static float Factor(const Bonus& bonus) { return bonus ? 1 + bonus() : 1; }
    bool CanAttack() const { return !isCanAttack || isCanAttack(); }
    int CannonRounds() const { return cannonsMultipleShot ? cannonsMultipleShot() : 1; }

    /// The fuselage being flown; -1 in a preview.
    int id = -1;
    Bonus increaseMainGunDamage;
    Bonus increaseCannonDamage;
    Bonus increaseDroneDamage;
    /// Whether main guns may fire now.
    std::function<bool()> isCanAttack;
    /// How often a cannon fires each round.
    std::function<int()> cannonsMultipleShot;
};

/// A weapon that fires on a timer. A main gun's level is the ship's power plus the gun's rank, a
/// cannon's is its rank, and a drone's is 0.
class IAttack {
public:
    virtual void UpdateLevel(int level) = 0;
    virtual void StartAttack(int level) = 0;
    virtual void StopAttack() = 0;

protected:
    ~IAttack() = default;
};

class IGunSetup {
public:
    /// Once, on a copy that has not woken yet.
    virtual void Setup(const GunSetupData& gunSetupData) = 0;

protected:
    ~IGunSetup() = default;
};

class IGunSuper {
public:
    virtual void SetSuper(bool isSuper) = 0;

protected:
    ~IGunSuper() = default;
};

class IPowerUpLevel {
public:
    /// The ship's power alone, without the gun's rank.
    virtual void SetPowerUpLevel(int powerUpLv) = 0;

protected:
    ~IPowerUpLevel() = default;
};

class IGunBulletSpeed {
public:
    virtual float BulletSpeed() const = 0;

protected:
    ~IGunBulletSpeed() = default;
};

/// A weapon that is handed its numbers by whatever mounts it.
class IInitDataPath {
public:
    virtual void InitData(const WeaponData* data, int turnCount, float turnRate, bool demo) = 0;

protected:
    ~IInitDataPath() = default;
};
