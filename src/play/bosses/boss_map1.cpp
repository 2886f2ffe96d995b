/*
 * Drives a boss with a single attack phase, in which clips, guns and a health watch run side by
 * side. IEAttack repeats the attack clip while gunCoroutine fires sprays and shells on its own
 * clock. Once the health share falls below closingShare, damage is ignored, the loop ends with its
 * current clip and the closing scene plays. The animation events StopAttack and StopRotate silence
 * the guns and empty the health, and IEAttack finally destroys the boss.
 */
#include "engine/animation/animator.h"
#include "play/bosses/frame/boss_frame.h"
#include "play/bosses/parts/boss_muzzle.h"
#include "play/run/enemies/enemy_health.h"
#include "play/run/enemies/enemy_look_at_player.h"

namespace Enemy {

namespace {

/// Below this share of its health it can no longer be hurt, and its closing scene is due.
constexpr float closingShare = 0.1f;

constexpr int sprayVolleys = 6;
constexpr Fan sprayFan{6, 12};
constexpr int sprayScatter = 8;
constexpr int bigShotPercent = 30;
constexpr Fan shellFan{3, 15};
constexpr int fragmentCount = 8;
constexpr float fragmentStep = 51;
constexpr int fragmentScatter = 20;

/// The shots of a volley leave side by side, and a little ragged.
Vec2 MouthOf(const Node& muzzle, int shot) {
    // Moves 0.1 sideways with each shot: the six shots of a spray start from -0.3 to 0.2 beside
    // the muzzle, and the three shells from -0.3 to -0.1.
    return muzzle.Position() + Vec2{-0.3f + 0.1f * shot, gameRandom.Range(0.f, 0.5f)};
}

Wait AfterShot() { return Seconds(gameRandom.Range(0.02f, 0.04f)); }
Wait AfterVolley() { return Seconds(gameRandom.Range(0.12f, 0.2f)); }

}  // namespace

/// A one-life warship whose guns keep their own time. Nearly beaten, it docks with a second ship
/// for one last shot, and blows up instead.
class BossMap1 final : public BossFrame {
public:
    void Describe(Fields& fields) override {
        BossFrame::Describe(fields);
        fields("lookAtPlayer", lookAtPlayer)("bossMix", bossMix);
        fields("animatorBossMix", animatorBossMix)("animatorBigGun", animatorBigGun);
        fields("gun1Point", gun1Point)("idGun1Bullet", gun1.id)("dmgGun1Bullet", gun1.damage);
        fields("idGun1BulletBig", gun1Big.id)("dmgGun1BulletBig", gun1Big.damage);
        gun2.DescribeAs(fields, "gun2Points", "idGun2Bullet", "dmgGun2Bullet");
        fields("idGun2BulletChild", gun2Child.id)("dmgGun2BulletChild", gun2Child.damage);
    }

private:
    void DeclareAttacks() override {
        Attack("PlaySound", [] { PlaySfx(AllClipName::Sfx_Alarm3); });
        animationEvents->allStopAttackActions = {{"StopAttack", [this] { gunCoroutine.Stop(); }},
                                                 {"StopRotate", [this] { BreakDown(); }}};
    }

    /// It comes without a warning, and can be hit from the start.
    Routine IEAppear() override {
        PlaySfx(AllClipName::Sfx_Alarm2);
        lookAtPlayer->SetEnabled(false);
        health->igroneDamageTaken = false;
        SetActiveCollider(true);
        // Nothing here waits, but without this the function would be no coroutine and would have
        // to return a Routine by hand.
        co_return;
    }

    Routine IEAttack() override {
        co_await IEPlay("Appear");
        // Runs beside the clips because the loop below looks at the health only between them. This
        // check looks every frame, so the boss is protected for the rest of the clip in which it
        // crosses the limit.
        Run(IECheckHealthPoint());
        // IEAttack does not stop this gun when its loop ends. The gun fires on into the closing
        // scene until the StopAttack event.
        Restart(gunCoroutine, IEGunAttack1());
        do {
            co_await IEPlay("Attack");
        } while (!IsNearlyBeaten());

        lookAtPlayer->SetEnabled(true);
        lookAtPlayer->node->Get<Animator>()->SetEnabled(true);
        bossMix->SetActive(true);
        animatorBossMix->SetTrigger("MixBoss");
        animatorBigGun->SetTrigger("MixBoss");
        co_await IEPlay("MixBoss");
        health->DestroyObject();
    }

    /// It dies as an ordinary enemy does.
    void OnTransform() override {}

    bool IsNearlyBeaten() const { return health->Share() < closingShare; }

    Routine IECheckHealthPoint() {
        while (!IsNearlyBeaten()) co_await NextFrame();
        health->igroneDamageTaken = true;
    }

    void BreakDown() {
        PlaySfx(AllClipName::Sfx_Destroy6);
        lookAtPlayer->SetEnabled(false);
        // Sets the health outright, as the boss is ignoring damage by the time of its closing
        // scene.
        health->SetCurrentHealth(0);
    }

    Routine IEGunAttack1() {
        while (true) {
            for (int volley = 0; volley < sprayVolleys; ++volley) co_await IESpray();
            co_await Seconds(1);
            for (const auto& point : gun2.barrels) co_await IEShells(point);
            co_await Seconds(2);
        }
    }

    Routine IESpray() {
        for (int shot = 0; shot < sprayFan.count; ++shot) {
            const bool isBig = gameRandom.Range(0, 100) < bigShotPercent;
            const Vec2 mouth = MouthOf(*gun1Point, shot);
            const int stray = gameRandom.Range(-sprayScatter, sprayScatter);
            BossMuzzle::FlashAt(*gun1Point);
            Fire(isBig ? gun1Big : gun1, mouth, classicTurn + sprayFan.OffsetOf(shot) + stray);
            // Waits after the last shot too, so a spray takes six of these and one AfterVolley:
            // between 0.24 and 0.44 seconds in all.
            co_await AfterShot();
        }
        co_await AfterVolley();
    }

    Routine IEShells(Ref<Node> point) {
        const FireOptions bursting{.onDestroy = Bind(this, &BossMap1::OnBullet2Destroyed)};
        for (int shot = 0; shot < shellFan.count; ++shot) {
            BossMuzzle::FlashAt(*point);
            Fire(gun2, MouthOf(*point, shot), classicTurn + shellFan.OffsetOf(shot), bursting);
            co_await AfterShot();
        }
        co_await AfterVolley();
    }

    void OnBullet2Destroyed(const Ref<Node>&, Vec2 position) {
        // The random start turns each burst a little, so that the fragments of successive shells
        // do not all take the same headings.
        FireRing(gun2Child, position, fragmentCount, fragmentStep,
                 gameRandom.Range(0, fragmentScatter));
    }

    /// It has an animator of its own beside it.
    Ref<EnemyLookAtPlayer> lookAtPlayer;
    Ref<Node> bossMix;
    Ref<Animator> animatorBossMix;
    Ref<Animator> animatorBigGun;

    Ref<Node> gun1Point;
    ClassicGun gun1{5, 5};
    ClassicGun gun1Big{6, 5};
    ClassicGun gun2{6, 1.6f};
    ClassicGun gun2Child{5, 6};
    RoutineHandle gunCoroutine;
};

REGISTER_COMPONENT(BossMap1);

}  // namespace Enemy
