/*
 * Turns the live scene into the lists a pilot steers by: threats, beams, targets and prizes. A
 * walk over all components finds prizes, markers and lines every few frames, while colliders are
 * queried anew on each look. What can hurt goes through `Follow`, which gets a speed by comparing
 * its place with the one kept from the look before. `Look` therefore swaps the two maps only after
 * all the followers have run.
 */
#include "drive/pilot/sight.h"

#include "data/balance/run/data_balance_enemies.h"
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
// Between searches markers and lines are still read live, but the places of prizes can be five
// frames old.
constexpr int framesBetweenSearches = 6;
/// A beam is often wider than its warning, and grows when it fires.
constexpr float narrowestBeam = 0.3f;

constexpr std::pair<std::string_view, float> markerRadii[] = {
    {"RedZone", 1.5f}, {"BossAutoCheckBombZone", 1.5f}, {"EmpHazard", 1}, {"EnemyDieAttack", 1.9f}};
/// This marker has no class of its own.
constexpr int fireballMarkerId = 92302;
constexpr float fireballRadius = 1.2f;

// The first test outranks the rest: a line under the ship's parent is no danger even with an order
// of 60. The ship must have a parent.
bool IsHostile(const Line& line, const Node& ship) {
    if (line.node->IsInside(*ship.Parent())) return false;
    const bool isWarning = line.sprite && line.sprite->Name().starts_with("warning");
    return isWarning || line.order >= enemyShotOrder || line.node->GetInParents<IHealth>();
}

}  // namespace

void Sight::Look(const Node& ship) {
    // A warning that goes out has just turned into something else.
    const bool hasLostLine =
        std::ranges::any_of(lines, [](auto& line) { return !line || !line->IsLive(); });
    // The early search also drops references that have gone null, which `LookAtBeams` uses without
    // a check.
    if (hasLostLine || Time::Frame() % framesBetweenSearches == 0) LookAround(ship);
    threats.clear();
    LookAtColliders();
    LookAtMarkers();
    LookAtBeams();
    // Whatever was not followed this time is forgotten here, so on its return it starts with no
    // speed.
    before = std::exchange(now, {});
    lookedAt = Time::Now();
}

Blip Sight::Follow(const void* identity, Vec2 place, float radius, float fastest) {
    Blip blip{place, {}, radius};
    const float elapsed = Time::Now() - lookedAt;
    if (const auto last = before.find(identity); last != before.end() && elapsed > 0) {
        // Much moves in physics steps, which not every frame has; so the speed is smoothed.
        const Vec2 moved = (place - last->second.place) / elapsed;
        const Vec2 known = last->second.velocity;
        if (moved.Length() < fastest) {
            // A known speed of -5 and a measured one of -10 give -7. Zero counts as unknown, so a
            // first measure is taken whole. A jump beyond `fastest` leaves the speed at zero but
            // keeps the new place, from which the next look measures afresh.
            blip.velocity = known == Vec2{} ? moved : Lerp(known, moved, 0.4f);
        }
    }
    return now[identity] = blip;
}

void Sight::LookAround(const Node& ship) {
    prizes.clear();
    markers.clear();
    lines.clear();
    for (const auto& component : Scenes::FindAll<Component>()) {
        const Ref<Node>& node = component->node;
        if (const auto pickup = component.As<Pickup>()) {
            const bool isCoin = pickup->GetID() <= PickupId::BigCoin;
            prizes.push_back({node->Position(), isCoin ? Prize::Coin : Prize::Pickup});
        } else if (const auto line = component.As<Line>()) {
            if (line->IsLive() && IsHostile(*line, ship)) lines.push_back(line);
        } else if (component->TypeName() == "RescueCrate") {
            prizes.push_back({node->Position(), Prize::Stranded});
        } else if (const auto pooled = component.As<ObjectPool>()) {
            if (pooled->GetID() == fireballMarkerId) markers.push_back({node, fireballRadius});
        }
        for (const auto& [type, radius] : markerRadii) {
            if (component->TypeName() == type) markers.push_back({node, radius});
        }
    }
}

void Sight::LookAtColliders() {
    static const LayerMask hostile = LayerMask::Of({"Enemy", "Bullet"});
    static const Layer enemyLayer = Layer::Named("Enemy");
    targets.clear();
    const Rect field = GameScreen::Field().Grown(1);
    for (const auto& collider : Physics::OverlapBox(field.Center(), field.Size(), 0, hostile)) {
        const Rect bounds = collider->Bounds();
        const float radius = std::max(bounds.Size().x, bounds.Size().y) / 2;
        const Blip blip = Follow(collider.Identity(), bounds.Center(), radius, fastestMotion);
        const bool isEnemy = collider->node->GetLayer() == enemyLayer;
        // A box of 2 by 0.4 has radius 1 and keeps its collider; one of 1 by 1 passes as a circle
        // of 0.5.
        threats.push_back(
            {blip, isEnemy ? rammingWeight : 1, radius > largestCircle ? collider : nullptr});
        // A shielded enemy is still a threat, but no target.
        const auto hitBox = isEnemy ? ObjectCollider::LiveOn(collider->node) : nullptr;
        if (hitBox && collider->node->tag != "Shield") {
            targets.push_back({blip, IsBossId(hitBox->OwnerID()), hitBox.Identity()});
        }
    }
}

void Sight::LookAtMarkers() {
    for (const auto& [node, radius] : markers) {
        // The node can have gone or been hidden since the last search.
        if (!node || !node->IsShown()) continue;
        threats.push_back(
            {Follow(node.Identity(), node->Position(), radius, fastestMotion), 0.5f, {}});
    }
}

void Sight::LookAtBeams() {
    beams.clear();
    for (const auto& line : lines) {
        const Affine toWorld = line->worldSpace ? Affine{} : line->node->ToWorld();
        const float halfWidth = std::max(narrowestBeam, line->width * toWorld.xAxis.Length() / 2);
        Blip from;
        // The address of a point is its identity, so its speed starts from zero again if the
        // points move in memory.
        for (const Vec2& point : line->points) {
            // The far end of a sweeping beam is very fast.
            const Blip to = Follow(&point, toWorld.Point(point), 0, 2 * fastestMotion);
            // The first point only opens the chain: three points make two beams.
            if (&point != &line->points.front()) beams.push_back({from, to, halfWidth});
            from = to;
        }
    }
}

}  // namespace drive
