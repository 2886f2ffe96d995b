#include "play/projectiles/lightning/lightning.h"
#include "play/run/object_collider.h"
#include "play/weapons/main_guns/lightning_main_gun.h"
#include "play/weapons/target_chain.h"

/// Lightning whose bolts come in sets by level, each weaker than the one before. A shield catches
/// them.
class MainGun6 final : public LightningMainGun {
public:
    void Describe(Fields& fields) override {
        LightningMainGun::Describe(fields);
        fields("allLightningScript1", sets[0])("allLightningScript2", sets[1]);
        fields("allLightningScript3", sets[2])("allLightningSuperScript", sets[superSet]);
        fields("idleBoltEnabled", idleBoltEnabled)("idleBoltRangeScale", idleBoltRangeScale);
        fields("idleBoltRefreshTime", idleBoltRefreshTime);
    }

    void Update() override {
        SwitchToCurrentSet();
        const Vec2 start = StartPosition() + TargetChain::muzzleOffset;
        const bool isStriking = MayFire() && Attack(start);
        if (!isStriking) Idle(start);
        SetCrackling(isStriking);
    }

private:
    struct BoltState {
        ShotTimer damage;
        IdlePoint idlePoint;
    };

    static constexpr int superSet = 3;
    static constexpr std::array setByLevel{0, 0, 1, 1, 1, 2};
    static constexpr float damageInterval = 0.2f;
    static constexpr float idleMinHeightShare = 0.35f;

    const std::vector<Ref<LightningBolt>>& Bolts() const { return sets[currentSet]; }

    void SwitchToCurrentSet() {
        const int wanted = isSuper ? superSet : AtLevel(setByLevel, level);
        if (wanted != currentSet) {
            for (const auto& bolt : Bolts()) bolt->SetLightning();
        }
        currentSet = wanted;
        states.resize(Bolts().size());
    }

    /// False when there is nothing to strike.
    bool Attack(Vec2 start) {
        const LayerMask layers = ModeData().targetLayer;
        const int count = std::ssize(Bolts());
        const auto& enemies = chain.Renew(start, CheckRange(), count, layers);
        if (enemies.empty()) return false;

        for (int i = 0; i < count; ++i) {
            const Ref<Node> target = enemies[i % enemies.size()];
            if (const CastHit shield = TargetChain::ShieldBefore(start, *target, layers)) {
                Strike(i, start, shield.point, shield.collider->node, TargetChain::shieldShare);
                break;
            }
            Strike(i, start, target->Position(), target, TargetChain::Falloff(i));
        }
        return true;
    }

    void Strike(int index, Vec2 start, Vec2 end, const Ref<Node>& target, float share) {
        Bolts()[index]->SetLightning(start, end);
        states[index].idlePoint.Forget();
        if (Time::Delta() > 0 && states[index].damage.Take(damageInterval)) {
            ObjectCollider::Hurt(target, HitDamage(share));
        }
    }

    void Idle(Vec2 start) {
        const float radius = std::max(CheckRange() * idleBoltRangeScale, 0.1f);
        for (size_t i = 0; i < states.size(); ++i) {
            if (!idleBoltEnabled) {
                Bolts()[i]->SetLightning();
                continue;
            }
            Bolts()[i]->SetLightning(
                start, states[i].idlePoint.Get(start, radius, idleMinHeightShare * radius,
                                               idleBoltRefreshTime));
        }
    }

    std::array<std::vector<Ref<LightningBolt>>, 4> sets;
    bool idleBoltEnabled = true;
    /// As a share of the search radius.
    float idleBoltRangeScale = 0.35f;
    float idleBoltRefreshTime = 0.1f;

    int currentSet = 0;
    std::vector<BoltState> states;
    TargetChain chain{TargetChain::Style::EdgesFromGun, TargetChain::Loss::PromotesNext};
};

REGISTER_COMPONENT(MainGun6);
