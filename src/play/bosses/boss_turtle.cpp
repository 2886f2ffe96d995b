/*
 * Drives a boss whose guns are registered by name in DeclareAttacks, while the round routines only
 * choose which clips to play. Each gun joins two inputs when it starts: bullet records bound as
 * fields, and the firing numbers that Tuning picks for the present encounter. The shared attack
 * kit turns the pair into a firing routine. Both encounters thus run the same rounds and differ in
 * firing, size and tint. The records must be bound before the attacks are declared, since the
 * lists are counted there.
 */
#include <variant>

#include "app/pool/pooling_manager.h"
#include "engine/render/sprite.h"
#include "play/bosses/frame/attack_kit.h"
#include "play/bosses/frame/phased_boss.h"
#include "play/projectiles/lasers/beam.h"
#include "play/run/game_screen.h"
#include "play/run/object_collider.h"

namespace Enemy {

namespace {

/// In every physics step.
constexpr float beamDamage = 100;

using Pattern = std::variant<Spray, Spiral>;

/// How the guns fire in one encounter.
struct Gunnery {
    Pattern eyes;
    Cadence bigBullets;
    Spray rockets;
    Pattern mouth;
    Spray sineWaves;
    std::array<Pattern, 2> mix;
    Spray carriers;
    Burst fragments;
    Cadence drops;
    Spray blackHoles;
    Pattern hands;
    Cadence spawners;
};

// The eyes, for example, fire 12 volleys with 0.02 seconds after each, then rest for a second, and
// each shot may stray 20 degrees either way.
constexpr Gunnery firstEncounter{
    .eyes = Spray{{12, 0, 0.02f, 1}, 20},
    .bigBullets = {3, 0, 0.2f, 2},
    .rockets = {{1, 0.5f, 0.5f, 2}},
    .mouth = Spray{{24, 0, 0.005f, 2}, 30, 1},
    .sineWaves = {{24, 0, 0.06f, 2}},
    .mix = {Spray{{12, 0, 0.1f, 2}, 45}, Spray{{6, 0, 0.2f, 2}, 20}},
    .carriers = {{3, 0, 0.4f, 3}, 10},
    .fragments = {6, 160},
    .drops = {4, 0, 0.06f, 4},
    .blackHoles = {{6, 0.8f, 0.01f, 1}},
    .hands = Spray{{12, 0, 0.02f, 1}, 20},
    .spawners = {3, 0, 0.2f, 2},
};

// Eyes, mouth, hands and the first of the mix become spirals here. The fan of fragments grows too:
// 9 bullets over 240 degrees lie 30 apart, against 6 over 160, which lie 32 apart.
constexpr Gunnery secondEncounter{
    .eyes = Spiral{{30, 0.05f, 0.8f}, 11},
    .bigBullets = {5, 0, 0.15f, 1.6f},
    .rockets = {{2, 0.35f, 0.35f, 1.6f}, 8},
    .mouth = Spiral{{26, 0.04f, 1.5f}, -13},
    .sineWaves = {{30, 0, 0.045f, 1.7f}},
    .mix = {Spiral{{20, 0.07f, 1.6f}, 14}, Spray{{8, 0, 0.16f, 1.8f}, 12}},
    .carriers = {{4, 0, 0.35f, 2.6f}, 15},
    .fragments = {9, 240},
    .drops = {5, 0, 0.05f, 3.2f},
    .blackHoles = {{8, 0.6f, 0.01f, 0.8f}},
    .hands = Spiral{{28, 0.055f, 0.9f}, 12},
    .spawners = {4, 0, 0.17f, 1.7f},
};

}  // namespace

/// A turtle that sheds its shell. It is met twice: larger, red and firing spirals the second time.
class BossTurtle final : public PhasedBoss {
public:
    void Describe(Fields& fields) override {
        PhasedBoss::Describe(fields);
        fields("allLasers", allLasers)("idWaterZone", idWaterZone);
        fields("variantTint", variantTint)("variantScale", variantScale);
        fields("dataAutoGunFromEyes", eyes)("dataAutoGunBigBulletFromMouth", bigBullets);
        fields("dataAutoRockets", rockets)("dataAutoGunRandomFromMouth", mouth);
        fields("dataAutoGunSineWaves", sineWaves)("dataAutoGunMixBullets", mix);
        fields("dataAutoGunBurstFragments", carrierAndFragment);
        fields("dataAutoGunDropMixBullets", drops)("dataFragmentMixBullets", dropFragments);
        fields("dataAutoGunBlackHold", blackHoles)("dataAutoGunFromHands", hands);
        fields("dataAutoGunBulletSpawnChildFromMouth", spawners);
    }

    void Wake() override {
        PhasedBoss::Wake();
        for (const auto& beam : allLasers) beam->impactCallback = OnImpact;
        if (IsVariant2()) ApplyVariantVisual();
    }

private:
    void DeclareAttacks() override {
        Gun("OnStartAutoGunFromEyes", [this] { return IEGun(eyes, Tuning().eyes); });
        Gun("OnStartAutoGunBigBulletFromMouth",
            [this] { return kit.IEAutoGunCheckAttack(bigBullets, Tuning().bigBullets); });
        Guns("OnStartAutoRockets", rockets.size(),
             [this](size_t gun) { return IEGun(rockets[gun], Tuning().rockets); });
        Gun("OnStartAutoGunRandomFromMouth", [this] { return IEGun(mouth, Tuning().mouth); });
        Guns("OnStartAutoGunSineWaves", sineWaves.size(),
             [this](size_t gun) { return IEGun(sineWaves[gun], Tuning().sineWaves); });
        // Unlike the rockets, which share one spray, each gun here has its own pattern. Both
        // arrays hold two entries, so one index fits both.
        Guns("OnStartAutoGunMixBullets", mix.size(),
             [this](size_t gun) { return IEGun(mix[gun], Tuning().mix[gun]); });
        Gun("OnStartAutoGunBurstFragments", [this] {
            // Position gives the roles: the first bound record is the carrier and the second its
            // fragment. The kit takes copies, so these references may end with the call.
            const auto& [carrier, fragment] = carrierAndFragment;
            return kit.IEGunFragmentAttack(carrier, fragment, Tuning().carriers,
                                           Tuning().fragments);
        });
        Gun("OnStartAutoDropMixBullets",
            [this] { return kit.IEGunMultiFragmentAttack(drops, dropFragments, Tuning().drops); });
        Attack("OnCallBottomWaterZone", [this] { OnCallBottomWaterZone(); });
        Gun("OnStartBlackHoldBullets",
            [this] { return kit.IEAutoGunCircleAttack(blackHoles, Tuning().blackHoles); });
        Gun("OnStartAutoGunFromHand", [this] { return IEGun(hands, Tuning().hands); });
        Gun("OnStartAutoGunBulletSpawnChildFromMouth",
            [this] { return kit.IEAutoGunCheckAttack(spawners, Tuning().spawners); });
    }

    Routine IEAttackRound1() override {
        co_await IEOpen("Appear");
        while (true) {
            co_await IEPlay("Idle1");
            co_await IEPlay("Attack1");
            co_await IEPlayOneOf("Attack2", "Attack2.1");
        }
    }

    Routine IEAttackRound2() override {
        co_await IEOpen("Transform");
        while (true) {
            co_await IEPlay("Idle2");
            co_await IEPlayOneOf("Attack2", "Attack2.1");
            co_await IEPlay("Attack3");
            co_await IEPlay("Attack4");
        }
    }

    Routine IEAttackRound3() override {
        co_await IEOpen("Transform");
        while (true) {
            co_await IEPlayOneOf("Idle2", "Idle3");
            co_await IEPlayOneOf("Attack2", "Attack2.1");
            co_await IEPlayOneOf("Attack5", "Attack5.1");
            co_await IEPlay("Attack6");
        }
    }

    // Not a coroutine itself: it picks one, and the kit copies both arguments, so the references
    // need not outlive the call. When get_if gives null, Spray is the one type left, which
    // std::get relies on.
    Routine IEGun(const BulletData& data, const Pattern& pattern) const {
        const auto* spiral = std::get_if<Spiral>(&pattern);
        return spiral ? kit.IESpiralGunAttack(data, *spiral)
                      : kit.IEAutoGunAttack(data, std::get<Spray>(pattern));
    }

    void OnCallBottomWaterZone() const {
        // One unit above the lower edge of the screen and at x 0, wherever the boss itself stands.
        PoolingManager::Show(idWaterZone, {0, GameScreen::Bot() + 1}, barrelShotZ);
    }

    static void OnImpact(const Ref<Node>& hit) { ObjectCollider::Hurt(hit, beamDamage); }

    void ApplyVariantVisual() const {
        // Multiplies the scale it finds, so it must run once for each boss: a second call at 1.08
        // would give 1.1664 times the size.
        node->SetLocalScale(node->LocalScale() * variantScale);
        const Ref<Node> lifeBar = node->Find("HpBar");
        for (const auto& sprite : node->GetAllInChildren<Sprite>(Search::All)) {
            // The life bar sits under the same node but keeps its colours. The other sprites take
            // the tint's red, green and blue and keep their own alpha, so faded parts stay faded.
            if (sprite->node->IsInside(*lifeBar)) continue;
            sprite->color = {variantTint.r, variantTint.g, variantTint.b, sprite->color.a};
        }
    }

    bool IsVariant2() const { return encounterVariant == 1; }
    // Asked whenever a gun starts. A variant other than 1 gets the first set.
    const Gunnery& Tuning() const { return IsVariant2() ? secondEncounter : firstEncounter; }

    // The kit keeps a reference to this boss, so it must not be used beyond the boss's lifetime.
    AttackKit kit{*this};
    /// Only its clips switch them.
    std::vector<Ref<Beam>> allLasers;
    Color variantTint{1, 0.42f, 0.5f, 1};
    float variantScale = 1.08f;
    int idWaterZone = 0;

    BulletData eyes;
    BulletData bigBullets;
    std::vector<BulletData> rockets;
    BulletData mouth;
    std::vector<BulletData> sineWaves;
    std::array<BulletData, 2> mix;
    std::array<BulletData, 2> carrierAndFragment;
    BulletData drops;
    std::vector<BulletData> dropFragments;
    BulletData blackHoles;
    BulletData hands;
    BulletData spawners;
};

REGISTER_COMPONENT(BossTurtle);

}  // namespace Enemy
