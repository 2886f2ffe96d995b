/*
 * Strikes enemies in range with a number of bolts that depends on the mode and the power-up level.
 * Each Update picks the bolts in use, stops the others, collects the enemies and hands them out in
 * turn, with OnImpact as the callback that deals the damage. With no enemy in range, the lit bolts
 * reach toward the nearest one within sight, or grope without a goal.
 */
#include <span>

#include "data/stages/data_balance_maps.h"
#include "engine/core/stable_sort.h"
#include "engine/render/camera.h"
#include "play/run/object_collider.h"
#include "play/weapons/main_guns/gun_lightning.h"
#include "play/weapons/main_guns/lightning_main_gun.h"
#include "play/weapons/targeting.h"

/// Deals the nearest enemies out to its bolts, of which the ship's power lights more and more.
class MainGun6New final : public LightningMainGun, public IPowerUpLevel {
public:
    void Describe(Fields& fields) override {
        LightningMainGun::Describe(fields);
        fields("allLightningScript3", allLightningScript3);
        fields("allLightningSuperScript", allLightningSuperScript);
    }

    void Update() override {
        // Empty when the gun may not fire, so the steps below stop the bolts of both modes and
        // silence the crackle.
        const Bolts inUse = MayFire() ? BoltsInUse() : Bolts{};
        // The swapped arguments give the set of the mode that is not active, so none of its bolts
        // stays lit after a switch.
        for (const auto& bolt : ByMode(allLightningSuperScript, allLightningScript3)) bolt->Stop();
        for (const auto& bolt : Bolts(ModeBolts()).subspan(inUse.size())) bolt->Stop();
        CheckGuns(inUse);
    }

    void SetPowerUpLevel(int powerUpLv) override { powerUpLevel = powerUpLv; }

private:
    using Bolts = std::span<const Ref<GunLightning>>;

    /// Beyond its end every bolt is lit.
    static constexpr std::array BoltCountByLevel{1, 2, 2, 3, 3, 4};

    const std::vector<Ref<GunLightning>>& ModeBolts() const {
        return ByMode(allLightningScript3, allLightningSuperScript);
    }

    Bolts BoltsInUse() const {
        const Bolts all = ModeBolts();
        // Super mode, and power levels from 6 up, light the whole set.
        if (isSuper || powerUpLevel >= std::ssize(BoltCountByLevel)) return all;
        // At power level 3 the table gives 3 bolts; the minimum keeps first() within a set that
        // holds fewer.
        return all.first(std::min<size_t>(AtLevel(BoltCountByLevel, powerUpLevel), all.size()));
    }

    float GetAttackRange() const { return CheckRange() * DataBalanceMaps::GetSlowZoneGunScale(); }

    void CheckGuns(Bolts bolts) {
        const auto enemies = bolts.empty() ? std::vector<Ref<Node>>{} : CollectEnemies();
        SetCrackling(!enemies.empty());
        if (enemies.empty()) return Grope(bolts);
        for (size_t i = 0; i < bolts.size(); ++i) {
            // With 4 bolts and 3 enemies the targets are 0, 1, 2 and 0, so the nearest enemy gets
            // the spare bolt.
            bolts[i]->SetTarget(enemies[i % enemies.size()], GetAttackRange(),
                                Bind(this, &MainGun6New::OnImpact));
        }
    }

    /// Toward the nearest enemy in sight, so that a player sees how near it must come.
    void Grope(Bolts bolts) const {
        if (bolts.empty()) return;
        // The diagonal of the camera's view, so the search spans the screen from corner to corner.
        const float sight = Camera::View().Size().Length();
        const Ref<Node> nearest =
            NearestTarget(StartPosition(), sight, sight, ModeData().targetLayer);
        for (const auto& bolt : bolts) {
            nearest ? bolt->Reach(nearest->Position(), GetAttackRange()) : bolt->Grope();
        }
    }

    /// Nearest first.
    std::vector<Ref<Node>> CollectEnemies() const {
        const Vec2 center = StartPosition();
        std::vector<Ref<Node>> enemies;
        for (const auto& found : TargetsWithin(center, GetAttackRange(), ModeData().targetLayer)) {
            // Several finds can share a node; listed twice, it would draw more than its share of
            // bolts.
            if (!std::ranges::count(enemies, found->node)) enemies.push_back(found->node);
        }
        // Enemies at equal distances keep the order in which the search found them.
        StableSort(enemies, [center](const Ref<Node>& a, const Ref<Node>& b) {
            return Distance(center, a->Position()) < Distance(center, b->Position());
        });
        return enemies;
    }

    void OnImpact(const Ref<Node>& target) {
        ObjectCollider::Hurt(target, HitDamage(DataBalanceMaps::GetSlowZoneGunScale()));
    }

    /// The bolts of normal mode.
    std::vector<Ref<GunLightning>> allLightningScript3;
    std::vector<Ref<GunLightning>> allLightningSuperScript;
    // Sets only the number of bolts; their range follows the gun's level.
    int powerUpLevel = 0;
};

REGISTER_COMPONENT(MainGun6New);
