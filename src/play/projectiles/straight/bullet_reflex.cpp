#include "play/projectiles/bullet_linearly.h"

/// Turns straight up at any edge of the play field. For a true bounce, use `Bullet_Reflex1`.
class Bullet_Reflex : public Bullet_Linearly {
private:
    void FrameStep() override {
        if (IsFlying() && FlyAhead(rootBltSpd)) CheckReflex();
    }

    void CheckReflex() {
        if (IsOutScene()) SetHeading(0);
    }

    bool IsOutScene() const {
        const Vec2 position = node->Position();
        return std::abs(position.x) >= playField.max.x || std::abs(position.y) >= playField.max.y;
    }

    bool OnCastHit(Collider& hit, Vec2) override { return BurstOn(hit); }
};

REGISTER_COMPONENT(Bullet_Reflex);
