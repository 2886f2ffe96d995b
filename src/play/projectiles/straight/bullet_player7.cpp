/*
 * Leads the bullet along a Bezier curve past a given point and then straight up. `MoveBullet` is a
 * routine that moves the node from one path point to the next, while `FrameStep` holds still until
 * `moveLinear` is set. Both give way to `stop`, which a hit sets unless the bullet passes through
 * all.
 */
#include "play/projectiles/straight/bullet_player7.h"

#include "app/util/get_pos_plugin.h"
#include "engine/physics/collider.h"
#include "play/projectiles/aiming.h"

REGISTER_COMPONENT(Bullet_Player7);

namespace {

/// The share of the curve that a frame covers at a speed of 1.
constexpr float curveStep = 0.0045f;
constexpr Vec2 bendAbove{0, 1.5f};
constexpr Vec2 endAbove{0, 4};

}  // namespace

void Bullet_Player7::SetBullet(const Shot& shot) {
    Bullet_Linearly::SetBullet(shot);
    moveLinear = false;
}

Routine Bullet_Player7::MoveBullet(Vec2 point) {
    const std::array curve{node->Position(), point + bendAbove, point + endAbove};
    // The speed is read once, for the whole curve: at 10, a step covers 0.0045 * 10 = 0.045 of it.
    const auto path = GetPosPlugin::GetLisPosBezier(curve, curveStep * rootBltSpd);
    for (size_t next = 1; next < path.size() && !stop; ++next) {
        node->SetAngle(HeadingTo(*node, path[next]));
        FlyBy(path[next] - node->Position());
        // The path advances by points and not by seconds, so without this wait it would run on
        // while time stands still.
        co_await Until([] { return Time::Delta() > 0; });
    }
    node->SetAngle(0);
    moveLinear = true;
}

void Bullet_Player7::FrameStep() {
    if (moveLinear && !stop) FlyAhead(rootBltSpd);
}

// Even passing through all, it reports only its first hit.
void Bullet_Player7::OnCollide(Collider& hit) {
    if (std::exchange(actived, false)) ReportLastHit(hit.node);
    DestroyedEffect();
}

bool Bullet_Player7::OnCastHit(Collider& hit, Vec2 landing) {
    if (!throughAll) stop = true;
    return Bullet_Linearly::OnCastHit(hit, landing);
}
