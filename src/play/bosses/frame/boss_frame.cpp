/*
 * Carries a boss from its warning through its fight to its return to the pool. `StartAttack`
 * rebuilds the attack tables, then runs the warning and the fight as one routine. The fight sets
 * animator triggers and waits for states to end, while events in the clips start and stop the guns
 * declared by name. The guns shoot through `Fire`, which takes a bullet from the pool and arms it.
 * When a life ends, `OnTransform` takes over, and `StandDown` has to clear the old routines before
 * anything new begins.
 */
#include "play/bosses/frame/boss_frame.h"

#include "app/audio/audio_manager.h"
#include "app/effects/vibrate_camera.h"
#include "app/events.h"
#include "app/pool/pooling_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "play/bosses/parts/boss_muzzle.h"
#include "play/projectiles/hazards/scaling_ring.h"
#include "play/projectiles/straight/bullet_zig_zag.h"
#include "play/run/enemies/enemy_health.h"
#include "play/run/object_collider.h"

namespace Enemy {

namespace {

constexpr int warningId = 92005;
constexpr Vec2 warningPoint{0, 3};
constexpr float warningZ = 2;
constexpr int warningShakeTicks = 150;
constexpr float warningShakeLevel = 0.05f;

}  // namespace

void BossFrame::Describe(Fields& fields) {
    fields("animators", animators)("animationEvents", animationEvents);
    fields("allColliders", allColliders)("targetLayer", targetLayer)("isTest", isTest);
}

void BossFrame::Wake() {
    EnemyAttackController::Wake();
    // The defaults below fill only what the template left empty, so a boss with several animators
    // has to list them all.
    if (animators.empty()) animators = {node->Get<Animator>()};
    if (!animationEvents) animationEvents = node->Get<BossAnimationEvents>();
    if (allColliders.empty()) {
        allColliders = node->GetAllInChildren<Collider>();
        // Colliders without an `ObjectCollider` on their own node are dropped, so
        // `SetActiveCollider` leaves them as they are.
        std::erase_if(allColliders, [](const Ref<Collider>& collider) {
            return !collider->node->Get<ObjectCollider>();
        });
    }
    // One handler serves both kinds of ending; `isAutoDie` picks which of `onDeath` and
    // `onFakeDie` is listened to. The call is virtual, so a phased boss can answer with another
    // round.
    const auto onLifeEnded = [this](BaseHealth&) { OnTransform(); };
    health->onTransform.Add(this, onLifeEnded);
    (health->isAutoDie ? health->onDeath : health->onFakeDie).Add(this, onLifeEnded);
}

void BossFrame::StartAttack() {
    if (!health->IsAlive()) return;
    // Comes before the tables are cleared, so no routine or hit-box of an earlier fight is still
    // on when the new attacks are declared.
    StandDown();
    animationEvents->allStartAttackActions.clear();
    animationEvents->allStopAttackActions.clear();
    DeclareAttacks();
    Run(IEEnterAndFight());
}

Routine BossFrame::IEEnterAndFight() {
    co_await IEAppear();
    co_await IEAttack();
}

// With 3 and 0.5 the music is set to `None` after 3 seconds, and the boss's music and `BossAppear`
// follow at 3.5. Only then does `IEEnterAndFight` go on to the fight.
Routine BossFrame::IEWarn(float alarmSeconds, float silenceSeconds) {
    PoolingManager::Show(warningId, warningPoint, warningZ);
    PlaySfx(AllClipName::Sfx_Alarm2);
    VibrateCamera::ActionVibrateStatic(warningShakeTicks, warningShakeLevel);
    co_await Seconds(alarmSeconds);
    Oru::AudioManager::PlayMusic(AllClipName::None);
    co_await Seconds(silenceSeconds);
    Oru::AudioManager::PlayMusic(AllClipName::Bgm_Boss1);
    Events::Post(EventID::BossAppear, node);
}

Routine BossFrame::IEPlay(std::string trigger) {
    // Lowered before the wait, as the true left by the last state would end this one at once. Flag
    // and slot are single, so only one state can be waited for at a time.
    hasStateEnded = false;
    SetTrigger(trigger);
    animationEvents->onStateExit = [this] { hasStateEnded = true; };
    co_await Until([this] { return hasStateEnded; });
}

Routine BossFrame::IEOpen(std::string trigger) {
    co_await IEPlay(std::move(trigger));
    SetActiveCollider(true);
}

// The hit-boxes stay off until an `IEOpen` finishes, so a boss cannot be hit through them while it
// opens a round.
void BossFrame::StandDown() {
    StopRoutines();
    SetActiveCollider(false);
}

void BossFrame::Die() {
    StandDown();
    SetTrigger("Die");
    // Takes the slot from any `IEPlay` that was cut short. The event itself returns the boss to
    // the pool, as its routines have been stopped.
    animationEvents->onStateExit = [this] { PoolingManager::PoolObject(node); };
}

void BossFrame::SetTrigger(const std::string& trigger) const {
    for (const auto& animator : animators) animator->SetTrigger(trigger);
}

void BossFrame::SetActiveCollider(bool actived) const {
    for (const auto& collider : allColliders) collider->SetEnabled(actived);
}

void BossFrame::Attack(const std::string& name, std::function<void()> start,
                       std::function<void()> stop) {
    animationEvents->allStartAttackActions.Set(name, std::move(start));
    // Without a `stop` nothing is written, so the clip's stop event has no new action to call.
    if (stop) animationEvents->allStopAttackActions.Set(name, std::move(stop));
}

void BossFrame::Gun(const std::string& name, RoutineHandle& handle,
                    std::function<Routine()> routine) {
    // The handle is captured by reference and used when the events arrive, so it must live as long
    // as the tables do, as a member of the boss does.
    Attack(
        name, [this, &handle, routine] { Restart(handle, routine()); },
        [&handle] { handle.Stop(); });
}

void BossFrame::Gun(const std::string& name, std::function<Routine()> routine) {
    Attack(
        name, [this, name, routine] { Restart(allAttackCoroutines[name], routine()); },
        [this, name] { allAttackCoroutines[name].Stop(); });
}

void BossFrame::Guns(const std::string& name, size_t count,
                     std::function<Routine(size_t)> routine) {
    const auto handle = [this, name](size_t index) -> RoutineHandle& {
        // Each routine has its own key: "Rocket" with a count of 2 uses "Rocket0" and "Rocket1".
        return allAttackCoroutines[name + std::to_string(index)];
    };
    const auto start = [=, this] {
        for (size_t index = 0; index < count; ++index) Restart(handle(index), routine(index));
    };
    Attack(name, start, [=] {
        for (size_t index = 0; index < count; ++index) handle(index).Stop();
    });
}

// Speed and lifetime come from the record unless the options hold a value; a given zero counts as
// a value.
Shot BossFrame::ShotOf(const BulletData& data, float angle, const FireOptions& options) const {
    // It holds nothing of the boss, so shots in flight still hurt once the boss is gone.
    const auto hurt = [damage = data.damage](const Ref<Node>& hit, Vec2) {
        ObjectCollider::Hurt(hit, damage);
    };
    return {.force = options.force,
            .target = options.target,
            .targetLayer = targetLayer,
            .speed = options.speed.value_or(data.speed),
            .lifetime = options.lifetime.value_or(data.lifetime),
            .angle = angle,
            .onCollision = JoinCallbacks(hurt, options.onHit),
            .onDestroy = options.onDestroy};
}

Ref<Node> BossFrame::Fire(const BulletData& data, Vec2 position, float angle,
                          const FireOptions& options) const {
    const Ref<Node> bullet = PoolingManager::GetObject(data.id, position, options.z, angle);
    // `tune` is skipped when the pool gave nothing, so it may rely on a real bullet.
    if (bullet && options.tune) options.tune(*bullet);
    return FireBullet(bullet, ShotOf(data, angle, options));
}

Ref<Node> BossFrame::FireFrom(const BulletData& data, const Ref<Node>& barrel, float offset,
                              const FireOptions& options) const {
    return FireToward(data, barrel, barrel->Angle() + offset, options);
}

Ref<Node> BossFrame::FireToward(const BulletData& data, const Ref<Node>& barrel, float heading,
                                const FireOptions& options) const {
    // The flash comes first, so it does not depend on whether the pool has a bullet.
    BossMuzzle::FlashAt(*barrel);
    return Fire(data, barrel->Position(), heading, options);
}

Ref<Node> BossFrame::FireAimed(const BulletData& data, const Ref<Node>& barrel, float offset,
                               const FireOptions& options) const {
    // The heading is worked out afresh for each shot and from this barrel, so barrels set apart
    // converge on the ship.
    return FireToward(data, barrel, AimFrom(barrel->Position()) + offset, options);
}

bool BossFrame::FireFan(const BulletData& data, const Ref<Node>& barrel, Fan fan, float offset,
                        const FireOptions& options) const {
    // Three shots 10 apart leave at -10, 0 and 10; four leave at -15, -5, 5 and 15. The first
    // missing bullet ends the fan, but shots already fired fly on.
    for (int shot = 0; shot < fan.count; ++shot) {
        if (!FireFrom(data, barrel, offset + fan.OffsetOf(shot), options)) return false;
    }
    return true;
}

bool BossFrame::FireRing(const BulletData& data, Vec2 position, int count, float step, float first,
                         const FireOptions& options) const {
    // The step is not derived from the count: 12 shots need a step of 30 to close the ring.
    for (int shot = 0; shot < count; ++shot) {
        if (!Fire(data, position, first + step * shot, options)) return false;
    }
    return true;
}

void BossFrame::FireShrapnel(const BulletData& data, Vec2 position) const {
    constexpr int count = 8;
    // Eight steps of 51 do not divide the circle evenly: the last piece starts from 357, only 3
    // degrees short of the first. The scatter then adds 0 to 14 whole degrees to each.
    constexpr float step = 51;
    constexpr int scatter = 15;
    for (int piece = 0; piece < count; ++piece) {
        Fire(data, position, step * piece + gameRandom.Range(0, scatter), {.z = propZ});
    }
}

void BossFrame::FireVolley(const BulletData& data, int scatter, const FireOptions& options) const {
    // Results are ignored, so a missing bullet does not stop the guns built on this, unlike those
    // run by `IEVolleys`.
    for (const auto& barrel : data.barrels) FireFrom(data, barrel, Stray(scatter), options);
}

bool BossFrame::FireSpray(const BulletData& data, int count, int scatter) const {
    for (const auto& barrel : data.barrels) {
        for (int shot = 0; shot < count; ++shot) {
            // The upper bound of a whole-number range is left out, so a scatter of 30 gives
            // headings from 150 to 209 for an unturned barrel.
            const float offset = classicTurn + Stray(scatter);
            if (!FireFrom(data, barrel, offset, {.speed = gameRandom.Range(5.f, 8.f)}))
                return false;
        }
    }
    return true;
}

void BossFrame::ShowRing(int id, Vec2 position, float z, float damage) {
    const Ref<Node> ring = PoolingManager::GetObject(id, position, z);
    if (!ring) return;
    // Set before the ring is switched on, so it does not start with the damage of an earlier use.
    ring->Get<Circle_ScaleOut>()->damage = damage;
    ring->SetActive(true);
}

Routine BossFrame::IEMarkedBlast(int idMarker, int idExplosion) {
    constexpr float fuse = 2;
    constexpr int shakeTicks = 20;
    constexpr float shakeLevel = 0.12f;
    const float x = gameRandom.Range(-4, 4);
    const float y = gameRandom.Range(0, -8);
    PoolTicket marker(PoolingManager::Show(idMarker, {x, y}, propZ));
    // Runs when the routine's frame goes, so the marker is taken away after the blast and also if
    // the routine is stopped during the fuse.
    const Finally unmark([&] { marker.Pool(); });
    co_await Seconds(fuse);
    PlaySfx(AllClipName::Sfx_Destroy6);
    VibrateCamera::ActionVibrateStatic(shakeTicks, shakeLevel);
    PoolingManager::Show(idExplosion, {x, y}, propZ);
}

FireOptions BossFrame::Tacking(float angle) {
    return {.tune = [angle](Node& bullet) {
        // A bullet without the component keeps its flight unchanged.
        if (const auto zigZag = bullet.Get<BulletZigZag>()) zigZag->angleZigZag = {angle};
    }};
}

// `fire` is asked barrel by barrel, and the first false ends the gun for all of them, skipping the
// barrels after it. An empty list counts as success, so the routine then just keeps waiting.
Routine BossFrame::IEVolleys(Barrels barrels, float wait,
                             std::function<bool(const Ref<Node>&)> fire) {
    while (std::ranges::all_of(barrels, fire)) co_await Seconds(wait);
}

Routine BossFrame::IEClassicGun(BulletData data, Barrels barrels, Fan fan, float wait) const {
    // The record and the fan are copied into the callback, which is called long after this method
    // has returned.
    return IEVolleys(std::move(barrels), wait, [this, data, fan](const Ref<Node>& barrel) {
        return FireFan(data, barrel, fan, classicTurn);
    });
}

Routine BossFrame::IEClassicGun(BulletData data, Barrels barrels, Buckshot buckshot) const {
    return IEVolleys(std::move(barrels), buckshot.wait, [=, this](const Ref<Node>& barrel) {
        for (int shots = gameRandom.Range(2, 5); shots > 0; --shots) {
            // The 1 makes `mostOffset` itself possible: -10 and 10 give headings from 170 to 190.
            const int offset = gameRandom.Range(buckshot.leastOffset, buckshot.mostOffset + 1);
            if (!FireFrom(data, barrel, classicTurn + offset)) return false;
        }
        return true;
    });
}

// The rhythm {3, 0.2, 1} fires at 0, 0.2 and 0.4 seconds and ends at 1.6, since the last volley is
// also followed by `rate1`.
Routine BossFrame::IEBurst(Rhythm rhythm, std::function<void()> volley) {
    for (int fired = 0; fired < rhythm.number; ++fired) {
        volley();
        co_await Seconds(rhythm.rate1);
    }
    if (rhythm.rate2 > 0) co_await Seconds(rhythm.rate2);
}

// A pass waits only through `number` or `rate2`, so one of them has to be above zero.
Routine BossFrame::IEBursts(Rhythm rhythm, std::function<void()> volley) {
    while (true) co_await IEBurst(rhythm, volley);
}

Routine BossFrame::IEVolleyGun(BulletData data, Rhythm rhythm, int scatter) const {
    return IEBurst(rhythm, [this, data, scatter] { FireVolley(data, scatter); });
}

Routine BossFrame::IEScatterGun(BulletData data, Rhythm rhythm, int scatter) const {
    return IEBursts(rhythm, [this, data, scatter] { FireVolley(data, scatter); });
}

Barrels BossFrame::Only(const Barrels& barrels, size_t index) {
    // An index past the end gives an empty list, with which `IEVolleys` fires nothing.
    return index < barrels.size() ? Barrels{barrels[index]} : Barrels{};
}

void BossFrame::PlaySfx(AllClipName clip) {
    Oru::AudioManager::PlayOneShot(TypeAudioSource::SoundEffects, clip);
}

}  // namespace Enemy
