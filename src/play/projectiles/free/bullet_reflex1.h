#pragma once

#include "play/projectiles/free/contact_bullet.h"

/// Bounces off the edges of the field a few times, then leaves. It never calls `onDestroy`.
class Bullet_Reflex1 : public ContactBullet {
public:
    Bullet_Reflex1() { border = {}; }

    void Describe(Fields& fields) override;
    void SetBullet(const Shot& shot) override;

    /// Seconds of standing still; set it before `SetBullet`.
    float delayStartTime = 0;

private:
    void OnLeftBorder() override { ReturnToPool(); }

    /// Where it will meet the edges. It turns at each but the last.
    std::vector<Vec2> GetReflexPoints() const;
    Routine MoveBullet();
    float StepLength() const { return bulletInfo.startSpeed * Time::Delta(); }

    int maxReflexCount = 5;
    /// The upper edge to bounce off.
    float yMax = playField.max.y;
    /// From the node's x axis to the way it flies.
    float offsetAngle = 90;
};
