#include <stdexcept>

#include "play/projectiles/bullet_linearly.h"

/// After a straight stretch it tacks to either side of its start heading. Its picture does not
/// turn.
class BulletZigZag : public Bullet_Linearly {
public:
    void Describe(Fields& fields) override {
        Bullet_Linearly::Describe(fields);
        fields("countZigZag", countZigZag)("distanceStartZigZag", distanceStartZigZag);
        fields("timeMoveZigZag", timeMoveZigZag)("angleZigZag", angleZigZag);
    }

    void OnLoaded() override {
        if (angleZigZag.empty()) throw std::invalid_argument("angleZigZag needs an angle");
    }

    void SetBullet(const Shot& shot) override {
        Bullet_Linearly::SetBullet(shot);
        tacksLeft = countZigZag;
        timeToCheckZigZag = 0;
    }

private:
    void FrameStep() override {
        if (!IsUnderWay()) return;
        const bool isTackDue =
            distanceMove >= distanceStartZigZag && Time::Now() > timeToCheckZigZag;
        if (tacksLeft > 0 && isTackDue) Tack();
        FlyAhead(rootBltSpd);
    }

    void Tack() {
        const size_t index = std::min<size_t>(countZigZag - tacksLeft, angleZigZag.size() - 1);
        const float turn = tacksLeft % 2 == 1 ? -angleZigZag[index] : angleZigZag[index];
        velocityVector = HeadingVector(bulletInfo.startAngle + turn);
        tacksLeft = timeMoveZigZag > 0 ? tacksLeft - 1 : 0;
        timeToCheckZigZag = Time::Now() + timeMoveZigZag;
    }

    int countZigZag = 1;
    float distanceStartZigZag = 2;
    /// Seconds between tacks.
    float timeMoveZigZag = 1;
    /// For each tack; the last one serves the rest.
    std::vector<float> angleZigZag{60};

    int tacksLeft = 0;
    float timeToCheckZigZag = 0;
};

REGISTER_COMPONENT(BulletZigZag);
