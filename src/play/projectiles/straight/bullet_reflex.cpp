#include "play/projectiles/bullet_linearly.h"
#include "play/run/game_screen.h"

/// Turns straight up at any edge of the field the window shows. For a true bounce, use
/// `Bullet_Reflex1`.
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
        // The floor is the bottom of the window, which a tall screen shows below the field's.
        return std::abs(position.x) >= GameScreen::Right || position.y >= GameScreen::YSpawner ||
               position.y <= GameScreen::Bot();
    }

    bool OnCastHit(Collider& hit, Vec2) override { return BurstOn(hit); }
};

REGISTER_COMPONENT(Bullet_Reflex);
