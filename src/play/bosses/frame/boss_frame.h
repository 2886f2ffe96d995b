#pragma once

#include "app/audio/all_clip_name.h"
#include "engine/core/random.h"
#include "play/bosses/frame/boss_aim.h"
#include "play/bosses/frame/boss_animation_events.h"
#include "play/projectiles/bullet.h"
#include "play/run/enemies/enemy_attack_controller.h"

class Animator;

namespace Enemy {

using Barrels = std::vector<Ref<Node>>;

/// A gun whose speed and lifetime belong to its boss's class; the template gives the rest.
struct ClassicGun : BulletData {
    ClassicGun(float shotSpeed, float shotLifetime) {
        speed = shotSpeed;
        lifetime = shotLifetime;
    }

    void DescribeAs(Fields& fields, std::string_view barrelsName, std::string_view idName,
                    std::string_view damageName) {
        fields(barrelsName, barrels)(idName, id)(damageName, damage);
    }
};

/// What sets one shot apart from its record.
struct FireOptions {
    std::optional<float> speed{};
    std::optional<float> lifetime{};
    BulletForceType force = BulletForceType::Enemy;
    Ref<Node> target{};
    float z = barrelShotZ;
    /// After the damage is dealt.
    BulletCallback onHit{};
    /// At the end of a flight that hit nothing.
    BulletCallback onDestroy{};
    /// Gets the bullet once it is placed, before it is armed.
    std::function<void(Node& bullet)> tune{};
};

/// Shots `step` degrees apart, centred on their heading.
struct Fan {
    int count = 1;
    float step = 0;

    float OffsetOf(int shot) const { return step * (shot - (count - 1) / 2.f); }
};

/// Two to four shots from each barrel, each off its line by a whole number of degrees.
struct Buckshot {
    int leastOffset = 0;
    int mostOffset = 0;
    float wait = 0;
};

/// `number` volleys, each followed by `rate1` seconds, and then `rate2` seconds more.
struct Rhythm {
    int number = 1;
    float rate1 = 0;
    float rate2 = 0;
};

/// What every boss and miniboss shares: the entrance, playing states, named attacks, shots and the
/// death. Its first lost life ends it; `PhasedBoss` has more. See docs/bosses.md.
class BossFrame : public EnemyAttackController {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void StartAttack() override;

    /// For trying it out: its entrance begins as soon as it is shown.
    bool isTest = false;

protected:
    friend class AttackKit;

    /// Added to the angle of a classic barrel, which fires downwards when it is not turned.
    static constexpr float classicTurn = 180;
    /// Just in front of the shots.
    static constexpr float propZ = 5;

    /// Names, with `Attack` and `Gun`, what its clips may start and stop.
    virtual void DeclareAttacks() {}
    /// The fight, from the end of the warning on; it begins with `IEOpen("Appear")`.
    virtual Routine IEAttack() = 0;
    /// The warning, the alarm and the change of music.
    virtual Routine IEAppear() { return IEWarn(3, 0.5f); }
    /// A life has ended.
    virtual void OnTransform() { Die(); }

    // The course of the fight.

    Routine IEWarn(float alarmSeconds, float silenceSeconds);
    /// Plays a state to its end.
    Routine IEPlay(std::string trigger);
    /// The same for a state that opens a phase: the boss can be hit once it is over.
    Routine IEOpen(std::string trigger);
    /// Plays one of the states, each as likely as the others.
    template <class... Triggers>
    Routine IEPlayOneOf(Triggers... triggers) {
        const std::array choice{triggers...};
        return IEPlay(gameRandom.Pick(choice));
    }
    /// Plays the states in turn, without end.
    template <class... Triggers>
    Routine IECycle(Triggers... triggers) {
        while (true) {
            for (const char* trigger : std::array{triggers...}) co_await IEPlay(trigger);
        }
    }
    /// Stops every routine of the boss and switches its hit-boxes off.
    void StandDown();
    /// Stands down and plays "Die", at whose end the boss returns to the pool.
    void Die();
    void SetTrigger(const std::string& trigger) const;
    void SetActiveCollider(bool actived) const;

    // Named attacks.

    /// `OnStartAttack(name)` calls `start`, and `OnStopAttack(name)` calls `stop`.
    void Attack(const std::string& name, std::function<void()> start,
                std::function<void()> stop = {});
    /// A routine that runs from `OnStartAttack(name)` to `OnStopAttack(name)`, or to its own end.
    /// Guns that share a handle replace and stop one another.
    void Gun(const std::string& name, RoutineHandle& handle, std::function<Routine()> routine);
    /// The same with a handle of its own.
    void Gun(const std::string& name, std::function<Routine()> routine);
    /// `count` routines side by side under one name.
    void Guns(const std::string& name, size_t count, std::function<Routine(size_t index)> routine);
    /// What a clip's stop event does.
    void OnStopAttackByName(const std::string& name) const { animationEvents->OnStopAttack(name); }

    // Shots. Each answers its bullet or true; nothing or false when the pool has none of that id.

    Ref<Node> Fire(const BulletData& data, Vec2 position, float angle,
                   const FireOptions& options = {}) const;
    /// Along the barrel, turned by `offset`. A `BossMuzzle` there flashes and sounds.
    Ref<Node> FireFrom(const BulletData& data, const Ref<Node>& barrel, float offset = 0,
                       const FireOptions& options = {}) const;
    /// From the barrel along a heading of the field, however the barrel is turned.
    Ref<Node> FireToward(const BulletData& data, const Ref<Node>& barrel, float heading,
                         const FireOptions& options = {}) const;
    /// From the barrel, at the ship.
    Ref<Node> FireAimed(const BulletData& data, const Ref<Node>& barrel, float offset = 0,
                        const FireOptions& options = {}) const;
    bool FireFan(const BulletData& data, const Ref<Node>& barrel, Fan fan, float offset = 0,
                 const FireOptions& options = {}) const;
    /// `count` shots from one point, `step` degrees apart from the heading `first` on.
    bool FireRing(const BulletData& data, Vec2 position, int count, float step, float first = 0,
                  const FireOptions& options = {}) const;
    /// What a spent shell bursts into: a ragged ring of eight.
    void FireShrapnel(const BulletData& data, Vec2 position) const;
    /// One shot along every barrel, each astray by up to `scatter` degrees.
    void FireVolley(const BulletData& data, int scatter = 0, const FireOptions& options = {}) const;
    /// The classic spray: `count` downward shots from every barrel, at uneven angles and speeds.
    bool FireSpray(const BulletData& data, int count, int scatter) const;
    /// A `Circle_ScaleOut`, which grows or closes and hurts by itself.
    static void ShowRing(int id, Vec2 position, float z, float damage);
    /// Marks a place in the ship's half of the field, and blows it up two seconds later.
    static Routine IEMarkedBlast(int idMarker, int idExplosion);
    /// Options for a `BulletZigZag` that tacks by that angle.
    static FireOptions Tacking(float angle);
    /// The flight that `Fire` gives a bullet, for carriers that are fired in a way of their own.
    Shot ShotOf(const BulletData& data, float angle, const FireOptions& options = {}) const;

    /// Calls `fire` for every barrel, every `wait` seconds, for as long as it answers true.
    static Routine IEVolleys(Barrels barrels, float wait,
                             std::function<bool(const Ref<Node>& barrel)> fire);
    /// The classic gun: a downward fan from every barrel, every `wait` seconds.
    Routine IEClassicGun(BulletData data, Barrels barrels, Fan fan, float wait) const;
    Routine IEClassicGun(BulletData data, Barrels barrels, Buckshot buckshot) const;

    /// Calls `volley` through the rhythm once, or over and over.
    static Routine IEBurst(Rhythm rhythm, std::function<void()> volley);
    static Routine IEBursts(Rhythm rhythm, std::function<void()> volley);
    /// `FireVolley` to a rhythm: once through, or without end.
    Routine IEVolleyGun(BulletData data, Rhythm rhythm, int scatter = 0) const;
    Routine IEScatterGun(BulletData data, Rhythm rhythm, int scatter = 0) const;

    /// Whole degrees to either side.
    static float Stray(int scatter) { return gameRandom.Range(-scatter, scatter); }
    /// The barrel at that index alone; none if there is none.
    static Barrels Only(const Barrels& barrels, size_t index);
    static void PlaySfx(AllClipName clip);

    /// Every trigger goes to all of them. The one on its own node unless given.
    std::vector<Ref<Animator>> animators;
    Ref<BossAnimationEvents> animationEvents;
    LayerMask targetLayer;

private:
    Routine IEEnterAndFight();

    /// All its hit-boxes unless given.
    std::vector<Ref<Collider>> allColliders;
    OrderedMap<std::string, RoutineHandle> allAttackCoroutines;
    bool hasStateEnded = false;
};

}  // namespace Enemy
