/*
 * Adapts the yellow alien with slower guns, faster cut scenes and a few attacks of its own. Each
 * round logs a funnel step, plays its opening at 1.6 times the normal animation speed, and drops
 * back to normal speed before its cycle begins. The attacks of the base class keep their names,
 * but the auto guns and rockets among them run the overrides here. Coins and the death callback
 * are attacks too, so they happen when those are triggered.
 */
#include "app/effects/vibrate_camera.h"
#include "app/pool/pooling_manager.h"
#include "engine/animation/animator.h"
#include "play/bosses/boss_alien_yellow.h"
#include "play/run/enemies/enemy_health.h"
#include "play/run/enemies/enemy_items.h"
#include "services/analytics/game_analyser.h"

namespace Enemy {

namespace {

constexpr float SpeedCutScene = 1.6f;
constexpr int lifeShakeTicks = 10;
constexpr float lifeShakeLevel = 0.15f;

constexpr Fan autoFan{6, 8};
constexpr float autoWait = 0.4f;
constexpr int burstLength = 3;

/// The x of each top gun, in the two rows that take turns.
const std::vector<float> allPoints[] = {{-5, -2.5f, 0, 2.5f, 5}, {-3.75f, -1.25f, 1.25f, 3.75f}};
constexpr float topGunY = 5;
constexpr float topGunZ = 5.5f;

}  // namespace

/// The first boss a new player meets: gentler guns, brisk cut scenes, and a death whose clip drops
/// the coins and counts the kill.
class BossAlienYellow1 final : public BossAlienYellow {
public:
    // The constructor replaces the speeds and settings of the base class before Describe can touch
    // the guns.
    BossAlienYellow1() {
        autoGuns.speed = 5;
        rockets = ClassicGun(6, 5);
    }

    void Describe(Fields& fields) override {
        BossAlienYellow::Describe(fields);
        fields("dataAutoGunFlash", dataAutoGunFlash)("idGunTop", idGunTop);
    }

private:
    void DeclareAttacks() override {
        BossAlienYellow::DeclareAttacks();
        Attack("CallBullet", [this] { OnCallBullet(); });
        Attack("Talk", [] { PlaySfx(AllClipName::Sfx_Robot2); });
        Attack("DropCoins", [this] { node->Get<EnemyItems>()->Burst(1); });
        Attack("Pool", [this] { health->onDeath(*health); });
        // Both flash guns share attack3. The first passes no barrel and so draws one for each
        // burst; the second stays on index 1, which the barrel list must have.
        Gun("GunFlash", attack3, [this] { return IEAutoGunFlashAttack({}); });
        Gun("GunFlash2", attack3, [this] { return IEAutoGunFlashAttack(1); });
    }

    Routine IEAppear() override {
        // This is a plain method that returns a routine, so the speed is reset at the call itself,
        // before the warning begins to run.
        SetCutSceneSpeed(false);
        return IEWarn(1.2f, 0.4f);
    }

    Routine IEAttackRound1() override {
        co_await IECutScene("Appear", 8, "boss1_p1");
        co_await IECycle("Idle1", "Attack1", "Idle1", "Attack2");
    }

    Routine IEAttackRound2() override {
        co_await IECutScene("Transform1", 9, "boss1_p2");
        co_await IECycle("Attack3", "Idle1");
    }

    Routine IEAttackRound3() override {
        co_await IECutScene("Transform2", 10, "boss1_p3");
        co_await IECycle("Idle3", "Attack4", "Idle3", "Attack5");
    }

    void OnTransform() override {
        VibrateCamera::ActionVibrateStatic(lifeShakeTicks, lifeShakeLevel);
        PlaySfx(AllClipName::Sfx_Destroy6);
        // The speed goes up as soon as the boss transforms, ahead of the opening. IECutScene sets
        // it again, so the opening does not depend on this call.
        SetCutSceneSpeed(true);
        BossAlienYellow::OnTransform();
    }

    // The strings are taken by value, so they live in the coroutine's own frame while it is
    // suspended.
    Routine IECutScene(std::string trigger, int funnelOrder, std::string funnelStep) {
        GameAnalyser::LogFunnelStep(funnelOrder, funnelStep);
        SetCutSceneSpeed(true);
        co_await IEOpen(trigger);
        SetCutSceneSpeed(false);
    }

    void SetCutSceneSpeed(bool fast) const {
        for (const auto& animator : animators) animator->speed = fast ? SpeedCutScene : 1;
    }

    Routine IEAutoGunAttack(Barrels barrels) override {
        return IEClassicGun(autoGuns, std::move(barrels), autoFan, autoWait);
    }

    /// They leave straight up, and come round by themselves.
    Routine IEAutoRocketAttack() override {
        while (true) {
            // Volleys leave at 0, 0.5 and 1 second; the last short wait and the long one add up,
            // so the next burst starts at 6.5 seconds. One shot that cannot be fired ends the
            // routine for good.
            for (int volley = 0; volley < burstLength; ++volley) {
                for (const auto& barrel : rockets.barrels) {
                    if (!FireToward(rockets, barrel, 0)) co_return;
                }
                co_await Seconds(0.5f);
            }
            co_await Seconds(5);
        }
    }

    /// Without a fixed barrel, each burst picks its own.
    Routine IEAutoGunFlashAttack(std::optional<size_t> fixedBarrel) {
        const Barrels& barrels = dataAutoGunFlash.barrels;
        while (true) {
            // The barrel is chosen once for the three shots of a burst, so a burst never jumps
            // between barrels.
            const auto barrel = fixedBarrel ? barrels.at(*fixedBarrel) : gameRandom.Pick(barrels);
            for (int shot = 0; shot < burstLength; ++shot) {
                if (!FireFrom(dataAutoGunFlash, barrel, classicTurn)) co_return;
                co_await Seconds(0.2f);
            }
            co_await Seconds(2);
        }
    }

    void OnCallBullet() {
        // The row moves on before it is used: it starts at 0, so the first call shows the four
        // guns of row 1, the second the five of row 0, and so on in turn.
        row = (row + 1) % std::size(allPoints);
        for (const float x : allPoints[row]) PoolingManager::Show(idGunTop, {x, topGunY}, topGunZ);
    }

    BulletData dataAutoGunFlash;
    int idGunTop = 0;
    size_t row = 0;
    RoutineHandle attack3;
};

REGISTER_COMPONENT(BossAlienYellow1);

}  // namespace Enemy
