#pragma once

#include "engine/animation/my_easy.h"
#include "play/projectiles/bullet_linearly.h"

/// Glides to a halt, stands and turns to a target, then speeds up along its new heading.
class BulletSlowDownAndCheckTarget : public Bullet_Linearly {
public:
    void Describe(Fields& fields) override;

    /// The seconds and length of the glide, and the seconds of standing. Call before `SetBullet`;
    /// the values stay with the pooled copy.
    void SetLerpInfo(float duration, float distance, float standing);
    void SetBullet(const Shot& shot) override;

private:
    enum class Phase { Gliding, Standing, Flying };

    void FrameStep() override;
    void Glide();
    void Stand();
    void SpeedUp();

    bool isFacing = false;
    bool isNoTarget = false;
    float checkRange = 30;
    float lerpDuration = 1;
    float lerpDistance = 2;
    EaseType easeType = EaseType::easeOutSine;
    float rotateTime = 0.5f;
    /// The share of its speed at which it sets off again.
    float startSpeedPercent = 1;
    float gainSpeedDuration = 2;

    Phase phase = Phase::Gliding;
    /// Seconds into the glide, later into the speeding up.
    float time = 0;
    float timeRotate = 0;
    Vec2 glideStart;
};
