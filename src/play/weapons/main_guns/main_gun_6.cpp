#include "play/projectiles/lightning/lightning.h"
#include "play/run/object_collider.h"
#include "play/weapons/main_guns/lightning_main_gun.h"
#include "play/weapons/target_chain.h"

/// Lightning whose bolts come in sets by level, each bolt weaker than the one before. A shield on
/// the way catches a bolt and holds back the rest for that frame.
class MainGun6 final : public LightningMainGun {
public:
    void Describe(Fields& fields) override {
        LightningMainGun::Describe(fields);
        fields("allLightningScript1", sets[0])("allLightningScript2", sets[1]);
        fields("allLightningScript3", sets[2])("allLightningSuperScript", sets[superSet]);
        fields("idleBoltEnabled", idleBoltEnabled)("idleBoltRangeScale", idleBoltRangeScale);
        fields("idleBoltRefreshTime", idleBoltRefreshTime);
    }

    void Wake() override {
        size_t mostNormal = 0;
        size_t most = sets[superSet].size();
        for (const auto& set : std::span(sets).first(superSet)) {
            mostNormal = std::max(mostNormal, set.size());
            most = std::max(most, set.size());
        }
        allTimeDelayAttackNormal.assign(mostNormal, 0);
        allTimeDelayAttackSuper.assign(sets[superSet].size(), 0);
        fakeTargets.assign(most, {});
    }

    void Setup(const GunSetupData& gunSetupData) override {
        LightningMainGun::Setup(gunSetupData);
        HideInUse();
    }

    void SetSuper(bool value) override {
        LightningMainGun::SetSuper(value);
        HideInUse();
    }

    void OnDisable() override {
        HideInUse();
        SetCrackling(false);
    }

    void Update() override {
        time += Time::Delta();
        SwitchToSetInUse();
        if (MayFire()) {
            Attack(isSuper ? allTimeDelayAttackSuper : allTimeDelayAttackNormal);
        } else {
            Idle();
        }
    }

private:
    static constexpr int superSet = 3;
    /// The set of each level, counted from 0; beyond its end, the last.
    static constexpr std::array setByLevel{0, 0, 1, 1, 1, 2};
    /// The gun's own clock may let bolts hurt this often, and each bolt at most every
    /// `boltInterval` of game time.
    static constexpr float tickInterval = 0.02f;
    static constexpr float boltInterval = 0.2f;
    static constexpr float idleMinHeightShare = 0.35f;
    static constexpr float idleMinRadius = 0.1f;

    const std::vector<Ref<LightningBolt>>& Bolts() const { return sets[currentSet]; }
    int SetInUse() const { return isSuper ? superSet : AtLevel(setByLevel, level); }

    /// The level set of the moment and the super set.
    void HideInUse() const {
        for (const auto& bolt : sets[AtLevel(setByLevel, level)]) bolt->SetLightning();
        for (const auto& bolt : sets[superSet]) bolt->SetLightning();
    }

    // A set that is left behind would go on striking where it last did.
    void SwitchToSetInUse() {
        const int wanted = SetInUse();
        if (wanted == currentSet) return;
        for (const auto& bolt : Bolts()) bolt->SetLightning();
        currentSet = wanted;
    }

    void Attack(std::vector<float>& delays) {
        const bool mayHurt = timeToAttack <= time;
        if (mayHurt) timeToAttack = time + tickInterval;
        const Vec2 start = StartPosition() + TargetChain::muzzleOffset;
        const LayerMask layers = ModeData().targetLayer;
        const int count = std::ssize(Bolts());
        const auto& enemies = chain.Renew(start, CheckRange(), count, layers);
        if (enemies.empty()) return Idle();

        SetCrackling(true);
        for (int i = 0; i < count; ++i) {
            const Ref<Node> target = enemies[i % enemies.size()];
            if (const CastHit shield = TargetChain::ShieldBefore(start, *target, layers)) {
                Bolts()[i]->SetLightning(start, shield.point);
                if (mayHurt) Hurt(shield.collider->node, TargetChain::shieldShare, delays, i);
                return;
            }
            Bolts()[i]->SetLightning(start, target->Position());
            for (auto& fake : std::span(fakeTargets).first(Bolts().size())) fake.Forget();
            if (mayHurt) Hurt(target, TargetChain::Falloff(i), delays, i);
        }
    }

    void Hurt(const Ref<Node>& target, float share, std::vector<float>& delays, int bolt) const {
        if (!ObjectCollider::LiveOn(target) || !(delays[bolt] < Time::Now())) return;
        delays[bolt] = Time::Now() + boltInterval;
        ObjectCollider::Hurt(target, HitDamage(share));
    }

    void Idle() {
        for (const auto& bolt : sets[isSuper ? AtLevel(setByLevel, level) : superSet]) {
            bolt->SetLightning();
        }
        SetCrackling(false);
        const Vec2 origin =
            HasStartPoint() ? StartPosition() + TargetChain::muzzleOffset : node->Position();
        const float radius = std::max(CheckRange() * idleBoltRangeScale, idleMinRadius);
        for (size_t i = 0; i < Bolts().size(); ++i) {
            if (!idleBoltEnabled) {
                Bolts()[i]->SetLightning();
            } else {
                Bolts()[i]->SetLightning(
                    origin, fakeTargets[i].Get(origin, radius, idleMinHeightShare * radius,
                                               idleBoltRefreshTime));
            }
        }
    }

    std::array<std::vector<Ref<LightningBolt>>, 4> sets;
    bool idleBoltEnabled = true;
    /// As a share of the search radius.
    float idleBoltRangeScale = 0.35f;
    float idleBoltRefreshTime = 0.1f;

    int currentSet = 0;
    TargetChain chain{TargetChain::Style::EdgesFromGun, TargetChain::Loss::PromotesNext};
    /// For each bolt, the game time before which it hurts no more.
    std::vector<float> allTimeDelayAttackNormal;
    std::vector<float> allTimeDelayAttackSuper;
    /// For each bolt, where it flickers to while there is nothing to strike.
    std::vector<IdlePoint> fakeTargets;
    /// The gun's own clock, and the time on it of the next frame that may hurt.
    float time = 0;
    float timeToAttack = 0;
};

REGISTER_COMPONENT(MainGun6);
