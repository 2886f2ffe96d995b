/*
 * Runs a boss fight of three rounds, each a coroutine that starts long-running guns and then plays
 * body clips while they fire. The turret and the big gun end their earlier run before a new one,
 * so a repeated start doesn't double their fire. Control also comes back from the animations: a
 * clip event fires the big gun, and two flags tell waiting routines that a shot's clip or a run of
 * the ram is over. OnTransform puts these parts back to rest between rounds.
 */
#include "app/pool/pooling_manager.h"
#include "engine/animation/animator.h"
#include "play/bosses/frame/phased_boss.h"
#include "play/bosses/parts/boss_muzzle.h"
#include "play/bosses/parts/loop_rotate.h"
#include "play/run/enemies/enemy_look_at_player.h"

namespace Enemy {

namespace {

constexpr int scatter = 20;

constexpr int shellBursts = 3;
constexpr Rhythm shellBurst{3, 0.2f, 1};

constexpr int circleVolleys = 6;
constexpr int circleShots = 8;
// Eight shots 15 degrees apart span 105 degrees. The two starts below differ by 7.5, half a step,
// so each fan's shots fly through the gaps of the other: 123.75, 138.75 and on to 228.75, then
// 116.25, 131.25 and on to 221.25.
constexpr float circleStep = 15;
/// The first headings of the two fans that take turns.
constexpr float circleStarts[] = {123.75f, 116.25f};

constexpr int sprayVolleys = 6;
constexpr int bigGunSalvo = 6;
constexpr float bigGunReturnSpeed = 90;

constexpr float sweepSpeed = 40;
constexpr float sweepEndY = -30;
constexpr Vec2 laterSweeps[] = {{-3, 12}, {3, 12}};

}  // namespace

/// A siege tank whose rounds start and stop its guns. In the last it sends its ram down the field.
class BossTank final : public PhasedBoss {
public:
    void Describe(Fields& fields) override {
        PhasedBoss::Describe(fields);
        fields("loopRotate", loopRotate)("enemyLookAtPlayer", enemyLookAtPlayer);
        fields("autoGunFragmentBarrel", autoGunFragmentBarrel);
        fields("idBulletAutoGunFragment", shell.id)("dmgBulletAutoGunFragment", shell.damage);
        fields("idBulletFragmentAutoGun", fragment.id)("dmgBulletFragmentAutoGun", fragment.damage);
        fields("idBulletCircle", circle.id)("dmgBulletCircle", circle.damage);
        fields("gunCheckPlayerBarrel", gunCheckPlayerBarrel);
        fields("idBulletGunCheckPlayer", aimed.id)("dmgBulletGunCheckPlayer", aimed.damage);
        // The bomb binds its id alone; its other values stay as the field's initialiser sets them.
        fields("bombDropPoint", bombDropPoint)("idBulletBomb", bomb.id);
        rockets.DescribeAs(fields, "allRocketBarrels", "idBulletRocket", "dmgBulletRocket");
        fields("bigGunAnim", bigGunAnim)("bigGunAnimationEvents", bigGunAnimationEvents);
        fields("bigGunRotate", bigGunRotate)("allAnglePoints", allAnglePoints);
        fields("bigGunPoint", bigGunPoint);
        fields("idBulletBigGun", bigGun.id)("dmgBulletBigGun", bigGun.damage);
        fields("idEffectLockTarget", idEffectLockTarget)("idEffectExplosion", idEffectExplosion);
        autoGuns.DescribeAs(fields, "allAutoGunBarrels", "idBulletAutoGun", "dmgBulletAutoGun");
        fields("bodyAttackPoint", bodyAttackPoint)("bodyAttack", bodyAttack);
        fields("idEffectWarning", idEffectWarning);
        DescribeGunSwitches(fields);
    }

private:
    /// Its rounds switch the guns; its clips may switch them too.
    void DescribeGunSwitches(Fields& fields) {
        using Self = BossTank;
        fields("StartGunFragment", &Self::StartGunFragment);
        fields("StopGunFragment", &Self::StopGunFragment);
        fields("StartGunCheckPlayer", &Self::StartGunCheckPlayer);
        fields("StopGunCheckPlayer", &Self::StopGunCheckPlayer);
        fields("StartDropBombAttack", &Self::StartDropBombAttack);
        fields("StopDropBombAttack", &Self::StopDropBombAttack);
        fields("StartRocketAttack", &Self::StartRocketAttack);
        fields("StopRocketAttack", &Self::StopRocketAttack);
        fields("StartBigGunFixedAngle", &Self::StartBigGunFixedAngle);
        fields("StartBigGunMultiple", &Self::StartBigGunMultiple);
        fields("StopBigGun", &Self::StopBigGun);
        fields("ShootBigBullet", &Self::ShootBigBullet);
        fields("ShootMultipleBigBullet", &Self::ShootMultipleBigBullet);
        fields("StartAutoSpawnBomb", &Self::StartAutoSpawnBomb);
        fields("StopAutoSpawnBomb", &Self::StopAutoSpawnBomb);
        fields("StartAutoGunLeftRight", &Self::StartAutoGunLeftRight);
        fields("StopAutoGun", &Self::StopAutoGun);
        fields("StartMoveAttack", &Self::StartMoveAttack);
        fields("StopMoveAttack", &Self::StopMoveAttack);
    }

    void DeclareAttacks() override {
        // The last round doesn't call StartMoveAttack itself. It plays "Attack2" and waits for the
        // flag that the ram sets, so this attack has to be set off meanwhile.
        Attack("BodyAttack", [this] { StartMoveAttack(); });
    }

    Routine IEAttackRound1() override {
        co_await IEOpen("Appear2");
        StartRocketAttack();
        StartDropBombAttack();
        StartGunFragment();
        co_await IECycle("Idle1");
    }

    Routine IEAttackRound2() override {
        co_await IEOpen("Transform");
        StartGunCheckPlayer();
        StartRocketAttack();
        StartBigGunFixedAngle();
        co_await IECycle("Attack");
    }

    Routine IEAttackRound3() override {
        co_await IEOpen("Transform");
        StartAutoSpawnBomb();
        while (true) {
            StartBigGunMultiple();
            StartAutoGunLeftRight();
            co_await IEPlay("Attack");
            StopBigGun();
            StopAutoGun();

            // Cleared before the clip, because the ram may finish while the clip still plays.
            // Cleared afterwards, that finish would be lost and the wait below would not end.
            isBodyAttackComplete = false;
            co_await IEPlay("Attack2");
            co_await Until([this] { return isBodyAttackComplete; });
            co_await IEPlay("Appear");
        }
    }

    // Before the base does its part, the ram is hidden, the turret stands at angle 0 with both its
    // rotators off, and the big gun is idle without a target.
    void OnTransform() override {
        bodyAttack->SetActive(false);
        StopGunFragment();
        StopGunCheckPlayer();
        StopBigGun();
        PhasedBoss::OnTransform();
    }

    // The turret, which rocks while it fires shells and aims while it fires at the ship.

    void StartGunFragment() {
        // Stopping first ends an earlier run and sets the turret to angle 0, so the rocking begins
        // from there. Aiming is switched off before rocking is switched on, as both turn the same
        // turret.
        StopGunFragment();
        enemyLookAtPlayer->SetEnabled(false);
        loopRotate->SetEnabled(true);
        gunFragment = Run(IEGunFragment());
    }

    void StopGunFragment() {
        gunFragment.Stop();
        loopRotate->SetEnabled(false);
        loopRotate->node->SetLocalAngle(0);
    }

    void StartGunCheckPlayer() {
        StopGunCheckPlayer();
        enemyLookAtPlayer->SetEnabled(true);
        loopRotate->SetEnabled(false);
        loopRotate->node->SetLocalAngle(0);
        gunCheck = Run(IEGunCheckPlayer());
    }

    void StopGunCheckPlayer() {
        gunCheck.Stop();
        enemyLookAtPlayer->SetEnabled(false);
    }

    Routine IEGunFragment() {
        while (true) {
            for (int burst = 0; burst < shellBursts; ++burst) {
                co_await IEBurst(shellBurst, [this] { FireShell(); });
            }
            co_await Seconds(2);
            for (int volley = 0; volley < circleVolleys; ++volley) {
                BossMuzzle::FlashAt(*autoGunFragmentBarrel);
                FireRing(circle, autoGunFragmentBarrel->Position(), circleShots, circleStep,
                         circleStarts[volley % 2], {.z = propZ});
                co_await Seconds(0.4f);
            }
            co_await Seconds(2);
        }
    }

    void FireShell() {
        FireFrom(shell, autoGunFragmentBarrel, classicTurn + Stray(scatter),
                 {.onDestroy = Bind(this, &BossTank::OnBulletDestroyed)});
    }

    void OnBulletDestroyed(const Ref<Node>&, Vec2 position) { FireShrapnel(fragment, position); }

    Routine IEGunCheckPlayer() const {
        // The lambda runs for each shot, so it reads the barrel's heading afresh and follows the
        // turret as it aims.
        return IEBursts({2, 2, 5}, [this] {
            BossMuzzle::FlashAt(*autoGunFragmentBarrel);
            Fire(aimed, autoGunFragmentBarrel->Position(),
                 gunCheckPlayerBarrel->Angle() + classicTurn, {.z = propZ});
        });
    }

    // The big gun, which fires when its own clips say so.

    void StartBigGunFixedAngle() {
        StopBigGun();
        bigGunAttack = Run(IEBigGunFixedAngleAttack());
    }

    /// With no target, it turns to the ship.
    void StartBigGunMultiple() {
        // The stop also clears the target, which the fixed-angle attack leaves on one of its
        // points. Without that the gun would aim at the point and not at the ship.
        StopBigGun();
        bigGunAttack = Run(IEBigGunMultipleAttack());
    }

    void ShootBigBullet() { Run(IEShootBigBullet(1)); }
    // The salvo's handle isn't kept, so StopBigGun ends the aiming but not a salvo already under
    // way. Six bullets 0.08 seconds apart take 0.4 seconds from first to last.
    void ShootMultipleBigBullet() { Run(IEShootBigBullet(bigGunSalvo)); }

    // Both big-gun attacks listen to the same clip event, "Attack". Assigning the whole list
    // replaces the earlier action, so one event fires either a single bullet or a salvo, not both.
    void ArmBigGun(void (BossTank::*shoot)()) {
        bigGunAnimationEvents->allStartAttackActions = {
            {"Attack", [this, shoot] { (this->*shoot)(); }}};
    }

    void StopBigGun() {
        // The routine ends first, so that nothing sets the target or the trigger again once the
        // gun has been reset.
        bigGunAttack.Stop();
        bigGunAnim->Play("Idle");
        bigGunRotate->target = {};
        bigGunRotate->StopTarget();
        bigGunRotate->LerpToDefault(false, bigGunReturnSpeed);
    }

    Routine IEShootBigBullet(int number) const {
        return IEBurst({number, 0.08f},
                       [this] { FireFrom(bigGun, bigGunPoint, classicTurn, {.z = propZ}); });
    }

    // The gun turns for a second, then holds its heading while the clip plays. The bullets come
    // from the clip's own event, and the routine goes on when the animator leaves the state.
    Routine IEAimAndFire(std::string trigger) {
        bigGunRotate->StartTarget();
        co_await Seconds(1);
        bigGunRotate->StopTarget();
        // Reset before the trigger: after an earlier shot the flag is still true, and the wait
        // below would end at once.
        hasBigGunFired = false;
        bigGunAnimationEvents->onStateExit = [this] { hasBigGunFired = true; };
        bigGunAnim->SetTrigger(trigger);
        co_await Until([this] { return hasBigGunFired; });
    }

    Routine IEBigGunFixedAngleAttack() {
        ArmBigGun(&BossTank::ShootBigBullet);
        while (true) {
            // Each point costs a second of aiming, the clip and half a second of rest. The target
            // then stays on the last point for the 5 seconds after the loop.
            for (const auto& point : allAnglePoints) {
                bigGunRotate->target = point;
                co_await IEAimAndFire("SingleAttack");
                co_await Seconds(0.5f);
            }
            bigGunRotate->StartTarget();
            co_await Seconds(5);
        }
    }

    Routine IEBigGunMultipleAttack() {
        ArmBigGun(&BossTank::ShootMultipleBigBullet);
        while (true) {
            co_await IEAimAndFire("MultipleAttack");
            bigGunRotate->StartTarget();
            co_await Seconds(3);
        }
    }

    // The rest of its arsenal.

    void StartDropBombAttack() { Restart(autoDropBombs, IEAutoDropBomb()); }
    void StopDropBombAttack() { autoDropBombs.Stop(); }
    void StartRocketAttack() { Restart(autoRockets, IEAutoRocketAttack()); }
    void StopRocketAttack() { autoRockets.Stop(); }
    void StartAutoSpawnBomb() { Restart(autoSpawnBomb, IEAutoSpawnBomb()); }
    void StopAutoSpawnBomb() { autoSpawnBomb.Stop(); }
    void StartAutoGunLeftRight() { Restart(autoGun, IEAutoGunAttack()); }
    void StopAutoGun() { autoGun.Stop(); }
    /// Its end lets the last round go on.
    void StartMoveAttack() { Restart(moveAttack, IEMoveAttack()); }
    void StopMoveAttack() { moveAttack.Stop(); }

    Routine IEAutoDropBomb() const {
        return IEBursts({1, 10}, [this] {
            Fire(bomb, bombDropPoint->Position(), classicTurn + Stray(scatter),
                 {.z = node->Z() + 0.2f});
        });
    }

    /// Each barrel is a rack, whose children are its tubes.
    Routine IEAutoRocketAttack() const {
        // The first rack sets the number of steps. A shorter rack is passed over once its tubes
        // run out, and without racks the count is 0, which also keeps front() off an empty list.
        const int tubes = rockets.barrels.empty() ? 0 : rockets.barrels.front()->ChildCount();
        while (true) {
            for (int tube = 0; tube < tubes; ++tube) {
                // Tubes of the same number fire together across the racks. With four tubes the
                // shots leave at 0, 0.25, 0.5 and 0.75 seconds, and the next round starts at 17.
                for (const auto& rack : rockets.barrels) {
                    if (tube < rack->ChildCount()) {
                        FireFrom(rockets, rack->Child(tube), 0, {.z = propZ});
                    }
                }
                co_await Seconds(0.25f);
            }
            co_await Seconds(16);
        }
    }

    Routine IEAutoGunAttack() const {
        while (true) {
            for (int volley = 0; volley < sprayVolleys; ++volley) {
                FireSpray(autoGuns, 3, scatter);
                co_await Seconds(gameRandom.Range(0.14f, 0.2f));
            }
            co_await Seconds(4);
        }
    }

    Routine IEAutoSpawnBomb() const {
        while (true) {
            // Awaited, so the 5 seconds count from the end of one blast and two from this routine
            // don't overlap.
            co_await IEMarkedBlast(idEffectLockTarget, idEffectExplosion);
            co_await Seconds(5);
        }
    }

    // The first sweep starts from its placed point without a warning; the two later ones show
    // theirs for 1.5 seconds. Each sweep is awaited, as all three move the same node.
    Routine IEMoveAttack() {
        bodyAttack->SetPosition(bodyAttackPoint->Position());
        co_await IESweep();
        for (const Vec2 start : laterSweeps) {
            bodyAttack->SetPosition(start);
            PoolingManager::Show(idEffectWarning, start, propZ);
            co_await Seconds(1.5f);
            co_await IESweep();
        }
        isBodyAttackComplete = true;
    }

    /// The ram is hidden between sweeps, for on a tall screen it would wait in view, and when it
    /// is called off.
    Routine IESweep() const {
        const Vec2 end{bodyAttack->Position().x, sweepEndY};
        bodyAttack->SetActive(true);
        // Runs however the routine ends, also when its frame is destroyed in mid-sweep. The node
        // may be gone by then, hence the test.
        const Finally hide([this] {
            if (bodyAttack) bodyAttack->SetActive(false);
        });
        // MoveTowards doesn't pass its goal, so the last step lands on the end height. From y 12
        // that is 42 units, or 1.05 seconds at a speed of 40.
        while (bodyAttack->Position().y > sweepEndY) {
            bodyAttack->SetPosition(
                MoveTowards(bodyAttack->Position(), end, sweepSpeed * Time::Delta()));
            co_await NextFrame();
        }
    }

    /// Both turn the turret, and both start disabled.
    Ref<LoopRotate> loopRotate;
    Ref<EnemyLookAtPlayer> enemyLookAtPlayer;
    Ref<Node> autoGunFragmentBarrel;
    Ref<Node> gunCheckPlayerBarrel;
    ClassicGun shell{18, 1.8f};
    ClassicGun fragment{5, 3};
    ClassicGun circle{8, 8};
    ClassicGun aimed{8, 8};

    Ref<Animator> bigGunAnim;
    Ref<BossAnimationEvents> bigGunAnimationEvents;
    Ref<EnemyLookAtPlayer> bigGunRotate;
    Ref<Node> bigGunPoint;
    std::vector<Ref<Node>> allAnglePoints;
    ClassicGun bigGun{30, 8};
    bool hasBigGunFired = false;

    Ref<Node> bombDropPoint;
    ClassicGun bomb{3, 12};
    ClassicGun rockets{6, 10};
    ClassicGun autoGuns{0, 8};
    int idEffectLockTarget = 92001;
    int idEffectExplosion = 92002;

    Ref<Node> bodyAttackPoint;
    Ref<Node> bodyAttack;
    int idEffectWarning = 92021;
    bool isBodyAttackComplete = false;

    RoutineHandle gunFragment;
    RoutineHandle gunCheck;
    RoutineHandle autoDropBombs;
    RoutineHandle autoRockets;
    RoutineHandle bigGunAttack;
    RoutineHandle autoSpawnBomb;
    RoutineHandle autoGun;
    RoutineHandle moveAttack;
};

REGISTER_COMPONENT(BossTank);

}  // namespace Enemy
