#pragma once

#include "play/projectiles/bullet_linearly.h"

/// Gains `delta` units a second in every second, up to `maxSpeed`.
class Bullet_SpeedUp : public Bullet_Linearly {
public:
    void Describe(Fields& fields) override;

protected:
    void FrameStep() override;

    float maxSpeed = 30;
    float delta = 2;
};
