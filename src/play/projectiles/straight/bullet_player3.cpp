/*
 * The bullet runs through three states: it closes in on a fixed point, turns for a short while
 * toward an enemy, then flies straight on. `SetBullet` starts the cycle, and `FrameStep` hands the
 * frame to the method of the current state. `Gather` and `Aim` share the deadline `stateEnd`, and
 * both move on to the next state once it has passed.
 */
#include "play/projectiles/aiming.h"
#include "play/projectiles/bullet_linearly.h"

/// Gathers at its target's place, turns to the nearest enemy, then launches.
class Bullet_Player3 : public Bullet_Linearly {
public:
    void Describe(Fields& fields) override {
        Bullet_Linearly::Describe(fields);
        fields("timeToCheckTarget", timeToCheckTarget)("listIgroneEnemies", listIgroneEnemies);
    }

    void SetBullet(const Shot& shot) override {
        Bullet_Linearly::SetBullet(shot);
        stateBullet = State::Gathering;
        stateEnd = Time::Now() + timeToCheckTarget;
        // The place is copied here, so a target that moves or dies during the gathering does not
        // shift it. Without a target the bullet gathers where it already is.
        targetPoint = (target ? target : node)->Position();
    }

    void Step() override {
        if (IsFlying() && IsSpent()) EndFlight();
    }

private:
    enum class State { Gathering, Aiming, Launched };

    static constexpr float gatherSpeed = 10;
    static constexpr float aimSeconds = 0.3f;
    static constexpr float idleTurnRate = 12;
    static constexpr float aimTurnRate = 26;
    static constexpr Vec2 searchArea{10.8f, 24};

    void FrameStep() override {
        if (stop) return;
        switch (stateBullet) {
            case State::Gathering: Gather(); break;
            case State::Aiming: Aim(); break;
            case State::Launched: FlyAhead(rootBltSpd); break;
        }
    }

    void Gather() {
        if (Time::Now() <= stateEnd) {
            node->SetPosition(
                MoveTowards(node->Position(), targetPoint, gatherSpeed * Time::Delta()));
            return;
        }
        stateBullet = State::Aiming;
        stateEnd = Time::Now() + aimSeconds;
        // `Aim` searches only while `target` is empty, so the old target must go for the nearest
        // enemy to be found.
        target = nullptr;
    }

    void Aim() {
        if (Time::Now() > stateEnd) {
            stateBullet = State::Launched;
            // The launch takes whatever heading the node has reached, even if the turn is not
            // complete.
            velocityVector = node->Up();
        } else if (target) {
            const float heading = HeadingTo(*node, target->Position());
            // The turn slows as it nears the heading: in a frame of 0.02 seconds the blend factor
            // is 26 * 0.02 = 0.52.
            node->SetAngle(LerpAngle(node->Angle(), heading, aimTurnRate * Time::Delta()));
        } else {
            target = FindAndAttackEnemy();
            // An enemy found in this frame is turned to from the next one; until then the bullet
            // swings toward straight up.
            node->SetAngle(LerpAngle(node->Angle(), 0, idleTurnRate * Time::Delta()));
        }
    }

    Ref<Node> FindAndAttackEnemy() const {
        auto candidates = Physics::OverlapBox({}, searchArea, 0, GetTargetLayer());
        std::ranges::reverse(candidates);  // the newer enemy wins a tie
        return NearestLiveTarget(candidates, node->Position(), listIgroneEnemies);
    }

    bool OnCastHit(Collider& hit, Vec2 landing) override {
        DestroyedEffect();
        const bool hasEnded = Bullet_Linearly::OnCastHit(hit, landing);
        // `FrameStep` does nothing once this is set, so an ended bullet neither flies on nor
        // changes state.
        if (hasEnded) stop = true;
        return hasEnded;
    }

    /// Seconds of gathering.
    float timeToCheckTarget = 0.5f;
    std::vector<int> listIgroneEnemies;

    State stateBullet = State::Gathering;
    float stateEnd = 0;
    Vec2 targetPoint;
};

REGISTER_COMPONENT(Bullet_Player3);
