/*
 * Builds a stationary double of the ship from a snapshot: a body of copied sprites and a cloned,
 * working main gun. `Setup` assembles both and starts the life routine, which fades the body in,
 * waits, fades it out and destroys the node. Until the fade-out begins, each frame also erases
 * enemy bullets nearby on the snapshot's layer. `ForceFadeOut` cuts this life short, and the
 * `ending` flag keeps it from starting a second fade.
 */
#include "play/weapons/ghosts/main_gun_ghost.h"

#include "engine/render/sprite.h"
#include "play/weapons/patterns/bullet_gun.h"

namespace {

/// From its call to the start of its fading.
constexpr float lifeTime = 3;
constexpr float fadeTime = 0.5f;
constexpr float bodyAlpha = 48.f / 255;
constexpr float bulletAlpha = 36.f / 255;
constexpr float sweepRadius = 1.2f;
/// Just under the real ship.
constexpr int bodyOrder = 25;

/// A ghost's gun ignores the overdrive, and deals only its share.
GunSetupData GhostSetup(GunSetupData setup, float dmgMul) {
    setup.isCanAttack = {};
    // The share scales the whole damage factor, not just the bonus part, hence the final
    // subtraction. With a share of 0.3 and a factor of 1.5 the bonus becomes 0.45 - 1 = -0.55. The
    // original bonus is evaluated at each call, so it may still change.
    setup.increaseMainGunDamage = [bonus = setup.increaseMainGunDamage, dmgMul] {
        return dmgMul * GunSetupData::Factor(bonus) - 1;
    };
    return setup;
}

}  // namespace

void MainGunGhost::Setup(const Snapshot& ship) {
    sweepLayer = ship.sweepLayer;
    body = Node::Create("Body", node)->Add<Tint>();
    // Starts invisible, because the first fade of `IELife` begins from this alpha.
    body->alpha = 0;
    if (ship.bodySource) BuildBody(*ship.bodySource);
    BuildGun(ship);
    Run(IELife());
}

// A still picture of the ship: a true copy would bring its hit-box and its passive along.
void MainGunGhost::BuildBody(const Node& source) {
    body->node->Add<DrawRoot>()->order = bodyOrder;
    for (const auto& original : source.GetAllInChildren<Sprite>()) {
        const Node& place = *original->node;
        if (!place.IsShown()) continue;
        const Ref<Node> part = Node::Create(place.name);
        part->SetPosition(place.Position());
        part->SetAngle(place.Angle());
        part->SetLocalScale(place.Scale());
        part->SetParent(body->node);

        const Ref<Sprite> copy = part->Add<Sprite>();
        copy->sprite = original->sprite;
        copy->color = original->color;
        copy->flipX = original->flipX;
        copy->flipY = original->flipY;
        copy->size = original->size;
        copy->material = original->material;
    }
}

void MainGunGhost::BuildGun(const Snapshot& ship) {
    const Ref<Node> mount = Node::Create("Gun", node);
    mount->Add<Tint>()->alpha = bulletAlpha;
    // The clone stays inactive until its bullet alpha and setup are in place. The mode and the
    // attack follow once it is active.
    const Ref<Node> gun = ship.gunTemplate->CloneInactive(mount);
    for (const auto& pattern : gun->GetAllInChildren<BulletGun>(Search::All)) {
        pattern->spawnBulletAlpha = bulletAlpha;
    }
    if (const auto weapon = gun->Get<IGunSetup>()) {
        weapon->Setup(GhostSetup(ship.setupData, ship.dmgMul));
    }
    gun->SetActive(true);
    if (const auto super = gun->Get<IGunSuper>()) super->SetSuper(ship.isSuper);
    if (const auto attack = gun->Get<IAttack>()) attack->StartAttack(ship.level);
}

void MainGunGhost::Update() {
    if (!ending) RevokeEnemyBulletsWithin(node->Position(), sweepRadius, sweepLayer);
}

void MainGunGhost::ForceFadeOut() {
    if (ending) return;
    // Ends `IELife`, which would otherwise go on changing the same alpha and destroy the node on
    // its own schedule.
    StopRoutines();
    Run(IEFadeAndDie());
}

Routine MainGunGhost::IELife() {
    co_await IEFade(bodyAlpha);
    // The fade-in has already taken 0.5 of the 3 seconds, so 2.5 remain before the fade-out.
    co_await Seconds(lifeTime - fadeTime);
    co_await IEFadeAndDie();
}

Routine MainGunGhost::IEFadeAndDie() {
    ending = true;
    co_await IEFade(0);
    node->Destroy();
}

Routine MainGunGhost::IEFade(float to) {
    // Starts from the current alpha, so a fade-out forced during the fade-in does not jump.
    const float from = body->alpha;
    for (float elapsed = 0; elapsed < fadeTime; elapsed += Time::Delta()) {
        body->alpha = Lerp(from, to, elapsed / fadeTime);
        co_await NextFrame();
    }
    // The loop ends without drawing the last step, so the exact end value is set here.
    body->alpha = to;
}

REGISTER_COMPONENT(MainGunGhost);
