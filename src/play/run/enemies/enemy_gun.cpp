/*
 * Paces an enemy weapon, while subclasses supply the attack itself in `IEAttack`. The loop waits
 * for a fair shot and a first delay, then winds up, attacks and rests, without end or for a set
 * number of attacks. The loop and the single attack share one routine handle, which `StopAttack`
 * stops.
 */
#include "play/run/enemies/enemy_gun.h"

#include "data/stages/data_balance_maps.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "play/run/enemies/enemy_movement.h"
#include "play/run/game_manager.h"
#include "play/run/game_screen.h"

namespace Enemy {

namespace {
constexpr float viewMargin = 0.3f;
constexpr float pointBlank = 2.5f;
/// Keeps the guns of a formation from firing as one.
constexpr float delaySpread = 0.35f;
// An enemy that holds its ground rests less and less, so that a ship too weak to clear the field
// is buried.
constexpr float calmSeconds = 10;
constexpr float secondsToFury = 12;
constexpr float furiousRestShare = 0.1f;
}  // namespace

void EnemyGun::Describe(Fields& fields) {
    fields("aim", aim)("delay", delay)("windUp", windUp)("rest", rest)("attacks", attacks);
    fields("isStunnable", isStunnable)("AttackOnce", &EnemyGun::AttackOnce);
    fields("StartAttack", &EnemyGun::StartAttack)("StopAttack", &EnemyGun::StopAttack);
}

void EnemyGun::StopAttack() {
    attacking.Stop();
    Show("Idle");
}

void EnemyGun::ShowOn(const Node& muzzle, const std::string& state) {
    if (const auto animator = muzzle.Get<Animator>()) animator->SetTrigger(state);
}

// A gun that chose the decoy turns to the player as soon as the decoy is cleared.
Ref<Node> EnemyGun::Target() const { return prefersDecoy && decoy ? decoy : GameManager::Player(); }

float EnemyGun::HeadingFrom(const Node& muzzle) const {
    const Ref<Node> quarry = aim ? Target() : nullptr;
    return quarry ? HeadingOf(quarry->Position() - muzzle.Position()) : muzzle.Angle();
}

bool EnemyGun::HasFairShot() const {
    const Vec2 here = node->Position();
    if (!GameScreen::Field().Grown(-viewMargin).Contains(here)) return false;
    const Ref<Node> ship = GameManager::Player();
    // The player's ship is what counts here, even for a gun that aims at the decoy. With no ship,
    // any place well in view will do.
    return !ship || (here.y > ship->Position().y && Distance(here, ship->Position()) > pointBlank);
}

float EnemyGun::Fury() const {
    const auto movement = node->GetInParents<EnemyMovement>();
    if (!firstFairAt || !movement || !movement->holdsGround) return 0;
    // At a speed multiple of 1, 16 seconds give (16 - 10) / 12 = 0.5, which shortens a rest of 2.5
    // seconds to 2.5 * 0.55 = 1.375.
    const float age = (Time::Now() - *firstFairAt) * DataBalanceMaps::GetEnemyMoveSpeedMultiple();
    return Clamp01((age - calmSeconds) / secondsToFury);
}

Routine EnemyGun::IEAttackOnce() {
    Show("WindUp");
    co_await Seconds(windUp);
    co_await IEAttack();
}

Routine EnemyGun::IELoop() {
    // Drawn once for each start of the loop, so the gun keeps its choice through all the attacks
    // that follow.
    prefersDecoy = decoy && gameRandom.Range(0, 2) == 0;
    const auto isFair = [this] { return HasFairShot(); };
    co_await Until(isFair);
    if (!firstFairAt) firstFairAt = Time::Now();
    co_await Seconds(delay * gameRandom.Range(1 - delaySpread, 1 + delaySpread));
    for (int made = 0; attacks == 0 || made < attacks; ++made) {
        co_await Until(isFair);
        Show("WindUp");
        co_await Seconds(windUp);
        // Checked again because either side may have moved during the wind-up. A shot that is
        // dropped still counts towards `attacks` and is followed by the rest.
        if (HasFairShot()) {
            co_await IEAttack();
        } else {
            Show("Idle");
        }
        co_await Seconds(rest * Lerp(1.f, furiousRestShare, Fury()));
    }
}

}  // namespace Enemy
