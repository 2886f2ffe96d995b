// What talents and pickups put into the field. Only their pooled templates name these.

#include "app/audio/audio_manager.h"
#include "app/pool/pooling_manager.h"
#include "data/balance/run/data_balance_talent.h"
#include "play/projectiles/lasers/physics_laser.h"
#include "play/projectiles/sweep.h"

using namespace DataBalanceTalent;

/// Round the ship, it ends the bullets and grinds down the enemies that its collider touches.
class TalentShield : public Component {
public:
    void Describe(Fields& fields) override { fields("layerMask", layerMask); }
    void Wake() override { node->Get<Collider>()->touches = layerMask; }
    void OnContactEnter(Collider& other) override { OnContactStay(other); }

    void OnContactStay(Collider& other) override {
        Sweep(other.node,
              [](ObjectCollider& target) { HurtByRule(target.node, GetShieldAttackDamage, true); });
    }

private:
    LayerMask layerMask;
};

/// Acts on a circle round its node, where it also ends the enemy bullets.
class TalentBurst : public Component {
public:
    void Describe(Fields& fields) override { fields("clearMaskTarget", clearMaskTarget); }

protected:
    void SweepCircle(float radius, const TargetAction& onTarget) const {
        Sweep(Physics::OverlapCircle(node->Position(), radius, clearMaskTarget), onTarget);
    }

private:
    LayerMask clearMaskTarget;
};

/// Lies in wait until an enemy comes near or its time is up.
class Talent_DropBomb : public TalentBurst {
public:
    void OnEnable() override { Run(CheckEnemies()); }

private:
    static constexpr float armingTime = 0.5f;
    static constexpr int blastId = 91008;

    Routine CheckEnemies() {
        co_await Seconds(armingTime);
        const float timeToDie = Time::Now() + BombLifeTime;
        for (bool isTripped = false; !isTripped && Time::Now() < timeToDie;) {
            isTripped = CheckToAttack();
            do co_await NextFrame();
            while (Time::Delta() == 0);
        }
        DestroyEffect();
        PoolingManager::PoolObject(node);
    }

    bool CheckToAttack() const {
        bool found = false;
        SweepCircle(BombRadiusStartCheck, [&found](ObjectCollider&) { found = true; });
        return found;
    }

    void DestroyEffect() const {
        SweepCircle(BombRadiusAttack, [](ObjectCollider& target) {
            HurtByRule(target.node, GetBombAttackDamage, true);
        });
        Oru::AudioManager::PlayOneShot(TypeAudioSource::SoundEffects, AllClipName::Sfx_Destroy6);
        PoolingManager::Show(blastId, node->Position());
    }
};

/// Bursts as it is shown. Its template ends it.
class Talent_MegaBomb : public TalentBurst {
public:
    void Describe(Fields& fields) override {
        TalentBurst::Describe(fields);
        fields("radiusAttack", radiusAttack)("hasDamage", hasDamage);
    }

    void OnEnable() override {
        SweepCircle(radiusAttack, [this](ObjectCollider& target) {
            if (hasDamage) ObjectCollider::Hurt(target.node, damage, true);
        });
    }

private:
    static constexpr float damage = 10000;

    float radiusAttack = 10;
    bool hasDamage = true;
};

/// Stuns as it is shown. Its template ends it.
class Talent_Stun : public TalentBurst {
public:
    void Describe(Fields& fields) override {
        TalentBurst::Describe(fields);
        fields("parent", parent);
    }

    void OnEnable() override {
        parent->SetLocalScale(StunRadius / pictureRadius);
        SweepCircle(StunRadius, [](ObjectCollider& target) {
            if (const auto stunnable = target.GetIStunHandler()) stunnable->Stun(StunTime);
        });
    }

private:
    static constexpr float pictureRadius = 8;

    /// The picture.
    Ref<Node> parent;
};

/// Hurts in every frame, from its clip's `ActiveLaser` until `Off` pools its parent.
class Talent_Lasers : public BoxLaser {
public:
    void Describe(Fields& fields) override {
        BoxLaser::Describe(fields);
        fields("ActiveLaser", &Talent_Lasers::ActiveLaser)("Off", &Talent_Lasers::Off);
    }

    void OnEnable() override { laserActive = false; }
    void Update() override {
        if (laserActive) BoxLaser::Update();
    }

    void ActiveLaser() { laserActive = true; }
    void Off() { PoolingManager::PoolObject(node->Parent()); }

private:
    void OnLaserCollided(ObjectCollider& target) override {
        HurtByRule(target.node, DamageItemLaser, true);
    }

    bool laserActive = false;
};

REGISTER_COMPONENT(TalentShield, Talent_DropBomb, Talent_MegaBomb, Talent_Stun, Talent_Lasers);
