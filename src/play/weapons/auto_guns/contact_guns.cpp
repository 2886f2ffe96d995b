// The saw and the flamethrower as guns for `PlayerFuselage` to mount.

#include "play/weapons/data/weapon_data.h"
#include "play/weapons/flame_gun.h"
#include "play/weapons/saw_gun.h"

/// Its blade is out from the moment it is shown, and grows with the level. It has no super mode.
class AutoGunSaw final : public SawGun, public IAttack, public IInitDataPath {
public:
    void OnEnable() override { Show(); }

    void InitData(const WeaponData* data, int /*turnCount*/, float /*turnRate*/,
                  bool /*demo*/) override {
        if (data) damage = data->damage;
    }

    void StartAttack(int level) override {
        lv = level;
        Show();
    }

    void StopAttack() override {
        if (node->IsShown()) HideBlade();
    }

    void UpdateLevel(int level) override {
        lv = level;
        SetSizeSaw(lv, false);
    }

private:
    float ContactDamage() const override { return damage; }

    void Show() {
        SetSizeSaw(lv, false);
        ShowBlade();
    }

    int lv = 0;
    float damage = 500;
};

/// A turret of fire at the nearest enemy.
class AutoGunParticle final : public FlameGun, public IInitDataPath {
public:
    AutoGunParticle() : FlameGun(burnShare) {}

    void InitData(const WeaponData* data, int /*turnCount*/, float /*turnRate*/,
                  bool /*demo*/) override {
        if (data) damage = data->damage;
    }

    void UpdateLevel(int /*level*/) override { ShapeFlames(normalLifetime, normalSize, false); }

private:
    static constexpr float burnShare = 0.4f;
    static constexpr float normalLifetime = 0.817f;
    static constexpr float normalSize = 1.58f;

    float FlameDamage() const override { return damage; }

    float damage = 500;
};

REGISTER_COMPONENT(AutoGunSaw, AutoGunParticle);
