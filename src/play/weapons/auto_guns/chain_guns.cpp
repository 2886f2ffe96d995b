// Lightning guns for `PlayerFuselage` to mount. They hurt in every physics step.

#include "app/audio/sound_player.h"
#include "play/projectiles/lightning/lightning.h"
#include "play/run/object_collider.h"
#include "play/weapons/data/weapon_data.h"
#include "play/weapons/target_chain.h"
#include "play/weapons/weapon_interfaces.h"

namespace {

/// With `hops`, each arc starts at the target before it instead of at the gun.
template <class Arc, bool hops>
class ChainGun : public Component, public IAttack, public IInitDataPath {
public:
    void Describe(Fields& fields) override {
        fields("targetLayer", targetLayer)("checkRange", checkRange)("sfxFire", sfxFire);
        fields("allLightningScript", allLightningScript);
    }

    // A hopping gun gropes with one arc; otherwise each arc has its own idle point.
    void Wake() override { idlePoints.resize(hops ? 1 : allLightningScript.size()); }
    void OnEnable() override { HideFrom(0); }
    void OnDisable() override { Quiet(); }

    void Step() override {
        if (!isAttack) return Quiet();
        const Vec2 start = node->Position() + TargetChain::muzzleOffset;
        // Strike uses an enemy's index as its arc's index, so the number of arcs is passed along
        // as the limit.
        const auto& enemies =
            chain.Renew(start, checkRange, std::ssize(allLightningScript), targetLayer);
        enemies.empty() ? Grope(start) : Strike(start, enemies);
        if (sfxFire && !allLightningScript.empty()) sfxFire->Play();
    }

    void InitData(const WeaponData* data, int /*turnCount*/, float /*turnRate*/,
                  bool /*demo*/) override {
        // A newly set up gun waits for StartAttack. Without data it keeps its present damage.
        isAttack = false;
        if (data) damage = data->damage;
    }

    void StartAttack(int /*level*/) override { isAttack = true; }
    void StopAttack() override { isAttack = false; }
    void UpdateLevel(int /*level*/) override {}

private:
    static constexpr float idleSeconds = 0.5f;

    void Strike(Vec2 start, const std::vector<Ref<Node>>& enemies) {
        for (int i = 0; i < std::ssize(enemies); ++i) {
            // A shield in the way takes the arc and a share of the damage, and the return spares
            // this enemy and those after it. With hops, the check runs from the previous target,
            // not from the gun.
            if (const CastHit shield = TargetChain::ShieldBefore(start, *enemies[i], targetLayer)) {
                allLightningScript[i]->SetLightning(start, shield.point);
                ObjectCollider::Hurt(shield.collider->node, damage * TargetChain::shieldShare);
                return;
            }
            const Vec2 end = enemies[i]->Position();
            allLightningScript[i]->SetLightning(start, end);
            // Dealt once per step, not scaled by time, and weighted by the enemy's place in the
            // chain.
            ObjectCollider::Hurt(enemies[i], damage * TargetChain::Falloff(i));
            // For enemies A and B, hops draws gun to A and A to B; without it both arcs leave the
            // gun.
            if (hops) start = end;
        }
        for (auto& point : idlePoints) point.Forget();
        HideFrom(enemies.size());
    }

    void Grope(Vec2 start) {
        // A hopping gun has an idle point even when it has no arcs, so the smaller count keeps
        // both indexes in range.
        const size_t count = std::min(idlePoints.size(), allLightningScript.size());
        for (size_t i = 0; i < count; ++i) {
            // At the default range of 8 the distances passed are about 5.33 and 5, both inside the
            // gun's reach.
            const Vec2 end = idlePoints[i].Get(node->Position(), checkRange / 1.5f,
                                               checkRange / 1.6f, idleSeconds);
            allLightningScript[i]->SetLightning(start, end);
        }
        HideFrom(count);
    }

    void Quiet() {
        HideFrom(0);
        if (sfxFire) sfxFire->Stop();
    }

    // Arcs below `first` are in use and left alone; calling SetLightning without points clears the
    // rest.
    void HideFrom(size_t first) {
        for (size_t i = first; i < allLightningScript.size(); ++i) {
            allLightningScript[i]->SetLightning();
        }
    }

    LayerMask targetLayer;
    float checkRange = 8;
    Ref<SoundPlayer> sfxFire;
    std::vector<Ref<Arc>> allLightningScript;

    float damage = 500;
    bool isAttack = false;
    TargetChain chain{
        hops ? TargetChain::Style::CentresFromLastTarget : TargetChain::Style::CentresFromGun,
        TargetChain::Loss::StartsOver};
    std::vector<IdlePoint> idlePoints;
};

}  // namespace

class AutoGunLightningBolt final : public ChainGun<LightningBolt, false> {};
class AutoGunPlasma final : public ChainGun<Lightning, true> {};

REGISTER_COMPONENT(AutoGunLightningBolt, AutoGunPlasma);
