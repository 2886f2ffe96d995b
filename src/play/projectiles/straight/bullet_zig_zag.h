#pragma once

#include "play/projectiles/bullet_linearly.h"

/// After a straight stretch it tacks to either side of its start heading. Its picture does not
/// turn.
class BulletZigZag : public Bullet_Linearly {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void SetBullet(const Shot& shot) override;

    /// For each tack; the last one serves the rest.
    std::vector<float> angleZigZag{60};

private:
    void FrameStep() override;
    void Tack();

    int countZigZag = 1;
    float distanceStartZigZag = 2;
    /// Seconds between tacks.
    float timeMoveZigZag = 1;

    int tacksLeft = 0;
    float timeToCheckZigZag = 0;
};
