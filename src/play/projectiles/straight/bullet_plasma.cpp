#include "engine/physics/collider.h"
#include "play/projectiles/bullet_linearly.h"

/// Passes through everything and reports every contact. Its speed can ramp, and it can erase the
/// enemy bullets on its target layers.
class Bullet_Plasma : public Bullet_Linearly {
public:
    void Describe(Fields& fields) override {
        Bullet_Linearly::Describe(fields);
        fields("hasTriggerStay", hasTriggerStay)("addSpeedPerFrame", addSpeedPerFrame);
        fields("minSpeed", minSpeed)("maxSpeed", maxSpeed);
        fields("canClearEnemyBullets", canClearEnemyBullets);
        fields("clearEnemyBulletRadius", clearEnemyBulletRadius);
    }

    void OnContactEnter(Collider& other) override {
        if (!hasTriggerStay) OnCollide(other);
    }
    void OnContactStay(Collider& other) override {
        if (hasTriggerStay) OnCollide(other);
    }

private:
    void FrameStep() override {
        if (!IsFlying()) return;
        if (canClearEnemyBullets) {
            RevokeEnemyBulletsWithin(node->Position(), clearEnemyBulletRadius, GetTargetLayer());
        }
        if (addSpeedPerFrame != 0) {
            rootBltSpd = Clamp(rootBltSpd + addSpeedPerFrame, minSpeed, maxSpeed);
        }
        node->Move(velocityVector * (rootBltSpd * Time::Delta()));
    }

    void OnCollide(Collider& hit) override {
        if (IsFlying() && IsTarget(hit, false)) ReportHit(hit.node);
    }

    /// Hits in every physics step of a contact, not at its beginning.
    bool hasTriggerStay = false;
    float addSpeedPerFrame = 0;
    float minSpeed = 0;
    float maxSpeed = 0;
    bool canClearEnemyBullets = false;
    float clearEnemyBulletRadius = 0.6f;
};

REGISTER_COMPONENT(Bullet_Plasma);
