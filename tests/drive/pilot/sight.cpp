#include "drive/pilot/sight.h"

#include "data/balance/data_balance_enemies.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "play/run/game_screen.h"
#include "play/run/items/pickup.h"
#include "play/run/items/pickup_id.h"
#include "play/run/object_collider.h"

namespace drive {
namespace {

/// Anything faster has been handed out anew somewhere else.
constexpr float fastestMotion = 45;
constexpr float largestCircle = 0.55f;
constexpr float rammingWeight = 2.5f;
/// Enemy shots and beams draw from this order up, and the player's below it.
constexpr int enemyShotOrder = 50;
constexpr int framesBetweenSearches = 6;

}  // namespace

Blip Sight::Follow(const Collider& collider, Blips& now) const {
    const Rect bounds = collider.Bounds();
    Blip blip{bounds.Center(), {}, std::max(bounds.Size().x, bounds.Size().y) / 2};
    const float elapsed = Time::Now() - lookedAt;
    if (const auto last = before.find(&collider); last != before.end()) {
        // Much moves in physics steps, which not every frame has; so the speed is smoothed.
        const Vec2 moved = elapsed > 0 ? (blip.place - last->second.place) / elapsed : Vec2{};
        const Vec2 known = last->second.velocity;
        if (moved.Length() < fastestMotion) {
            blip.velocity = known == Vec2{} ? moved : Lerp(known, moved, 0.4f);
        }
    }
    return now[&collider] = blip;
}

void Sight::Look(const Node& ship) {
    static const LayerMask hostile = LayerMask::Of({"Enemy", "Bullet"});
    static const Layer enemyLayer = Layer::Named("Enemy");
    threats.clear();
    targets.clear();
    Blips now;
    const Rect field = GameScreen::Field().Grown(1);
    for (const auto& collider : Physics::OverlapBox(field.Center(), field.Size(), 0, hostile)) {
        const Blip blip = Follow(*collider, now);
        const bool isEnemy = collider->node->GetLayer() == enemyLayer;
        threats.push_back(
            {blip, isEnemy ? rammingWeight : 1, blip.radius > largestCircle ? collider : nullptr});
        const auto hitBox = isEnemy ? ObjectCollider::LiveOn(collider->node) : nullptr;
        if (hitBox && collider->node->tag != "Shield") {
            targets.push_back({blip, IsBossId(hitBox->OwnerID()), hitBox.Identity()});
        }
    }
    before = std::move(now);
    lookedAt = Time::Now();
    if (Time::Frame() % framesBetweenSearches == 0) LookAround(ship);
    LookAtBeams();
}

void Sight::LookAround(const Node& ship) {
    prizes.clear();
    for (const auto& pickup : Scenes::FindAll<Pickup>()) {
        prizes.push_back({pickup->node->Position(), pickup->GetID() <= PickupId::BigCoin});
    }
    lines = Scenes::FindAll<Line>();
    std::erase_if(lines, [&](const Ref<Line>& line) {
        if (line->node->IsInside(*ship.Parent())) return true;
        return line->order < enemyShotOrder && !line->node->GetInParents<IHealth>();
    });
}

void Sight::LookAtBeams() {
    beams.clear();
    for (const auto& line : lines) {
        if (!line || !line->IsLive()) continue;
        const Affine toWorld = line->worldSpace ? Affine{} : line->node->ToWorld();
        for (size_t end = 1; end < line->points.size(); ++end) {
            beams.push_back({toWorld.Point(line->points[end - 1]), toWorld.Point(line->points[end]),
                             line->width / 2});
        }
    }
}

}  // namespace drive
