#pragma once

#include "app/audio/all_clip_name.h"
#include "play/projectiles/bullet_object.h"
#include "play/projectiles/destroy_border.h"

/// Flies straight until it hits, its lifetime is over or it leaves its border. A fast one also
/// casts lines ahead of its check points, so that it cannot leap over a target. A variant changes
/// `rootBltSpd` or `velocityVector` on the way, or brings its own `FrameStep`.
class Bullet_Linearly : public Bullet_Object {
public:
    void Describe(Fields& fields) override;
    void Wake() override;
    void Step() override;
    void Update() final;
    void OnContactEnter(Collider& other) override;

    void SetBullet(const Shot& shot) override;
    /// Hides an armed bullet for a while; its lifetime runs on. The sound plays when it shows.
    void SetDelay(float delay, AllClipName sound = AllClipName::None);
    /// It neither moves, hits nor ends.
    void SetStaticBullet() override;

    float speedMultiplier = 1;

protected:
    virtual void FrameStep();
    virtual void OnCollide(Collider& hit);
    /// A line cast met a target; at `landing` the check point would touch it. Answers whether the
    /// bullet is done moving for this frame.
    virtual bool OnCastHit(Collider& hit, Vec2 landing);
    /// For variants that no cast hit passes, whatever `throughAll` and `delayPool` say.
    bool BurstOn(Collider& hit);
    void DestroyedEffect(float zOffset = 0);

    /// Armed, and neither spent by a hit nor stopped.
    bool IsFlying() const { return actived && !stop; }
    /// Not stopped, and past its start delay.
    bool IsUnderWay() const { return !stop && Time::Now() > timeToStart; }
    bool IsSpent() const;

    /// One frame's move, with its line casts. False if a hit cut it short.
    bool FlyBy(Vec2 step);
    bool FlyAhead(float speed) { return FlyBy(velocityVector * (speed * Time::Delta())); }
    /// Turns both the picture and the flight.
    void SetHeading(float angle);

    /// The end without a hit.
    void EndFlight();
    /// Returns to the pool, after `delayPool` if there is one.
    void CallPool();
    void Pool();

    bool actived = false;
    bool stop = true;
    bool throughShield = false;
    /// Every hit is reported and none ends the flight.
    bool throughAll = false;
    bool linecastOn = false;
    float rootBltSpd = 0;
    Vec2 velocityVector;
    float distanceMove = 0;
    /// The game time at which the flight ends.
    float lifeTime = 0;
    DestroyBorder border;
    /// 0 shows none.
    int idDestroyEfx = hitSparkId;

private:
    bool HitDetected(Vec2 step);
    void Active(AllClipName sound);

    /// Its children are the check points, unless those are listed; with none, the bullet is one.
    Ref<Node> parentPoints;
    std::vector<Ref<Node>> checkPoints;
    /// For each check point, the shortest length of its cast.
    std::vector<float> pointRadius;
    bool offLinecastMode = false;
    bool fixedOnLinecast = false;
    float delayStartTime = 0;
    float timeToStart = 0;
    /// Lets a trail fade: `bodyOffNow` hides at once and the rest stays this long.
    float delayPool = 0;
    Ref<Node> bodyOffNow;
    /// Where the hit effect shows, if not at the bullet.
    Ref<Node> pointEfx;
};
