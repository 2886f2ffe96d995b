/*
 * Holds patterns that launch all their bullets within one call. Each works out start points and
 * angles from the gun, a barrel or the clock, then passes a shot made from the data to Launch.
 */
#include "play/weapons/patterns/salvo_patterns.h"

#include "app/pool/pooling_manager.h"
#include "play/projectiles/bullet_linearly.h"

namespace {

constexpr float arrangedBulletZ = 5;
/// In radians a second.
constexpr float swaySpeed = 3;
/// Every second bullet of a row starts this far ahead.
constexpr float rowStagger = 0.25f;

}  // namespace

void BaseAutoGunFixedBarrels::Shoot(const Ref<Node>& barrel, const BulletCallbacks& callbacks,
                                    bool fixedAngle) {
    if (!barrel) return;
    const Vec2 start = node->Position();
    for (const auto& point : barrel->Children()) {
        const float angle = fixedAngle ? point->Angle() : HeadingOf(point->Position() - start);
        Shot shot = MakeShot(angle, callbacks);
        shot.target = point;
        Launch(idBullet, start, node->Z(), shot);
    }
}

Ref<Node> BaseAutoGunUpdateBullets::Shoot(int id, const BulletCallbacks& callbacks) {
    const Ref<Node> bullet = id == noBullet ? nullptr : GetBulletObject(id);
    if (!bullet) return {};
    // This Launch expects a copy that is already placed, and one from the pool may still have the
    // pose of its last flight.
    bullet->SetPosition(node->Position(), node->Z());
    bullet->SetAngle(0);
    return Launch(bullet, MakeShot(0, callbacks));
}

Ref<Node> BaseAutoGunUpdateBullets::GetBulletObject(int id) {
    return PoolingManager::GetObject(id);
}

void AutoGunUpdateBulletAndArrange::Shoot(int id, int number,
                                          std::span<const OffsetBullet> offsetBullet,
                                          const BulletCallbacks& callbacks) {
    // The gun's x scale stretches the offsets on both axes.
    const float scale = node->LocalScale().x;
    for (const auto& [offset, delay] :
         offsetBullet.first(Clamp<int>(number, 0, std::ssize(offsetBullet)))) {
        const auto bullet =
            Launch(id, node->Position() + offset * scale, arrangedBulletZ, MakeShot(0, callbacks));
        // The delay applies only to a Bullet_Linearly; for another kind, or when nothing was
        // launched, the step is skipped.
        if (const auto straight = bullet ? bullet->Get<Bullet_Linearly>() : nullptr) {
            straight->SetDelay(delay);
        }
    }
}

void AutoGunBulletAndRotate::Shoot(const Node& point, int number, const RowLayout& row,
                                   const BulletCallbacks& callbacks) {
    // InitData finds a valid idBullet only if there is data with at least one template, so the
    // count of kinds below cannot be 0.
    if (idBullet == noBullet) return;
    // With the default layout 3 bullets reach at most min(1 * 3, 0.9) = 0.9 to each side. The sine
    // closes the row to a point about every 1.05 seconds, and its absolute value keeps the width
    // from going negative.
    const float halfWidth =
        std::abs(std::sin(swaySpeed * Time::Now()) * std::min(row.deltaX * number, row.maxX));
    const int kinds = std::ssize(data->bullets);
    for (int i = 0; i < number; ++i) {
        // A lone bullet stays in the middle, which also avoids dividing by 0; 3 bullets land at
        // -halfWidth, 0 and halfWidth.
        const float x = number > 1 ? Lerp(-halfWidth, halfWidth, i / (number - 1.f)) : 0;
        // With 2 templates the bullets alternate between them; an entry without a valid id leaves
        // a gap in the row.
        Launch(BulletIdAt(i % kinds), point.Position() + Vec2{x, i % 2 * rowStagger}, point.Z(),
               MakeShot(0, callbacks));
    }
}
