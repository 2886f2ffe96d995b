/*
 * Moves bullets in hops, with routines that SetBullet hands to FlyAlong once the base has taken
 * the shot. Two of the bullets share a hop eased over a set time; the other two head for a fixed
 * landing at a speed that changes from frame to frame, so the speed decides how long a hop lasts.
 * The routines only move and turn the node, shed bullets or play clips, while the base's physics
 * step looks for hits and the border. BulletJumpStop also ends its own flight; the others loop on.
 */
#include "engine/animation/animator.h"
#include "play/projectiles/aiming.h"
#include "play/projectiles/eased_share.h"
#include "play/projectiles/free/contact_bullet.h"

/// Base of the bullets whose hops are eased over a set time.
class EasedJumpBullet : public ContactBullet {
protected:
    // Places the node from the hop's start by the share of time gone, so frame times add up no
    // error and the last pass lands on the full length. Up is read each frame: turning the node in
    // mid-hop swings the whole hop about its start. A hop of 0 seconds still waits one frame and
    // then lands.
    Routine Hop(float length, float seconds, EaseType easeType) {
        const Vec2 start = node->Position();
        for (float time = 0; time <= seconds;) {
            co_await NextFrame();
            time += Time::Delta();
            node->SetPosition(start + node->Up() * length * EasedShare(time, seconds, easeType));
        }
    }
};

/// One hop and the end: the shot's speed is the hop's length, and its lifetime the hop's.
class BulletJumpStop : public EasedJumpBullet {
public:
    void Describe(Fields& fields) override {
        EasedJumpBullet::Describe(fields);
        fields("easeType", easeType);
    }

    void SetBullet(const Shot& shot) override {
        EasedJumpBullet::SetBullet(shot);
        FlyAlong(HopOnce(shot.speed, shot.lifetime));
    }

private:
    Routine HopOnce(float jumpDist, float jumpTime) {
        co_await Hop(jumpDist, jumpTime, easeType);
        // Leaves the bullet at its landing for one more frame before the flight ends.
        co_await NextFrame();
        EndFlight();
    }

    EaseType easeType = EaseType::easeOutQuart;
};

/// Hops along its heading without end, whatever the shot's speed.
class BulletJumpLoop : public EasedJumpBullet {
public:
    void Describe(Fields& fields) override {
        EasedJumpBullet::Describe(fields);
        fields("jumpTime", jumpTime)("jumpDist", jumpDist);
    }

    void SetBullet(const Shot& shot) override {
        EasedJumpBullet::SetBullet(shot);
        FlyAlong(HopOn());
    }

private:
    Routine HopOn() {
        // A negative time would skip the loop in Hop, which would then return without waiting, and
        // this loop would never yield. At 0 each hop still takes a frame.
        for (;;) co_await Hop(jumpDist, std::max(jumpTime, 0.f), EaseType::easeOutQuart);
    }

    float jumpTime = 2;
    float jumpDist = 5;
};

/// Hops on without end, and sheds two bullets backward after each hop.
class Bullet_Jump : public ContactBullet {
public:
    void Describe(Fields& fields) override {
        ContactBullet::Describe(fields);
        fields("idBulletChild", idBulletChild);
    }

    void SetBullet(const Shot& shot) override {
        ContactBullet::SetBullet(shot);
        FlyAlong(MoveBullet());
    }

private:
    static constexpr float hopLength = 2.5f;
    static constexpr float takeOffSpeed = 8;
    static constexpr float brakingPerFrame = 0.18f;
    static constexpr float crawlSpeed = 0.1f;
    static constexpr float restSeconds = 0.2f;

    Routine MoveBullet() {
        for (;;) {
            const Vec2 landing = node->Position() + node->Up() * hopLength;
            // The braking is per frame: at 60 frames a second and full time scale, the 2.5 units
            // take 27 frames, and the last step is still made at about 3.3 units a second. The
            // floor of crawlSpeed keeps a slower hop moving until it lands.
            for (float speed = takeOffSpeed; node->Position() != landing;) {
                node->SetPosition(MoveTowards(node->Position(), landing, speed * Time::Delta()));
                // Scaled, or a pause would leave it crawling through the rest of the hop.
                speed = std::max(crawlSpeed, speed - brakingPerFrame * Time::Scale());
                co_await NextFrame();
            }
            // Straight back is 180, so the pair leaves 45 degrees to either side of it.
            Shed(135);
            Shed(225);
            co_await Seconds(restSeconds);
        }
    }

    void Shed(float turn) {
        // The children carry this bullet's target layer and hit callback, so their hits are
        // reported to the same place.
        const Shot shot{.targetLayer = GetTargetLayer(),
                        .speed = 4,
                        .lifetime = 8,
                        .angle = node->Angle() + turn,
                        .onCollision = onCollision};
        FireBullet(idBulletChild, node->Position(), shot, node->Z());
    }

    int idBulletChild = 0;
};

/// Leaps and coasts, and between its first jumps turns to the nearest enemy.
class Bullet_JumpCheckAuto : public ContactBullet {
public:
    Bullet_JumpCheckAuto() { border = {-11, 11, -20, 15, 8}; }

    void Describe(Fields& fields) override {
        ContactBullet::Describe(fields);
        fields("animator", animator);
    }

    void SetBullet(const Shot& shot) override {
        ContactBullet::SetBullet(shot);
        FlyAlong(CheckToJump());
    }

private:
    static constexpr int mostAims = 3;
    static constexpr float searchRadius = 20;
    static constexpr float coastLength = 2;
    static constexpr float coastSpeed = 2;

    // Goes back without reporting an end, unlike the base.
    void OnLeftBorder() override { ReturnToPool(); }

    // Each round is a leap, a coast and then a turn or a rest. The first leap is 2 units and
    // starts at once; later ones are 4 units and start 0.1 seconds after their trigger. Only turns
    // that found an enemy count towards mostAims. Once those are used up, or above the play field,
    // it rests for 0.35 seconds instead.
    Routine CheckToJump() {
        int aims = 0;
        for (bool isFirst = true;; isFirst = false) {
            Trigger("Jump");
            if (!isFirst) co_await Seconds(0.1f);
            // Only the leap starts from rest; the coast takes over the leap's speed and works it
            // towards coastSpeed.
            speed = 0;
            co_await Travel(isFirst ? 2 : 4, bulletInfo.startSpeed, 1);
            Trigger("Jump2");
            co_await Travel(coastLength, coastSpeed, 2);

            if (aims < mostAims && node->Position().y < playField.max.y) {
                const Ref<Node> enemy = GetEnemy();
                if (enemy) ++aims;
                co_await TurnTo(enemy, isFirst ? 1 : 0.6f);
            } else {
                co_await Seconds(0.35f);
            }
        }
    }

    // Moves before it changes the speed, so a leap stands still in its first frame. `finalSpeed`
    // must be above 0, or a start from rest would never reach the landing.
    Routine Travel(float length, float finalSpeed, float changePerFrame) {
        const Vec2 landing = node->Position() + node->Up() * length;
        while (Distance(node->Position(), landing) > 0.01f) {
            node->SetPosition(MoveTowards(node->Position(), landing, speed * Time::Delta()));
            speed = MoveTowards(speed, finalSpeed, changePerFrame * Time::Scale());
            co_await NextFrame();
        }
    }

    /// Straight up when there is no enemy.
    Routine TurnTo(Ref<Node> enemy, float seconds) {
        // Ends by the clock, whether or not the turn is complete.
        for (const float end = Time::Now() + seconds; Time::Now() < end;) {
            const float heading = enemy ? HeadingTo(*node, enemy->Position()) : 0;
            // Closes 30 percent of what is left each frame: at full time scale, 90 degrees off
            // becomes 63, then 44.1.
            node->SetAngle(LerpAngle(node->Angle(), heading, 0.3f * Time::Scale()));
            node->Move(node->Up() * (0.01f * Time::Scale()));
            co_await NextFrame();
        }
    }

    Ref<Node> GetEnemy() const {
        const Vec2 here = node->Position();
        return NearestLiveTarget(Physics::OverlapCircle(here, searchRadius, GetTargetLayer()),
                                 here);
    }

    void Trigger(const std::string& trigger) {
        if (animator) animator->SetTrigger(trigger);
    }

    Ref<Animator> animator;
    float speed = 0;
};

REGISTER_COMPONENT(BulletJumpStop, BulletJumpLoop, Bullet_Jump, Bullet_JumpCheckAuto);
