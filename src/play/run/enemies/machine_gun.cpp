/*
 * Fires an attack as a row of salvos, each from every barrel and in every way of the fan.
 * `FireSalvo` builds one `Shot`, scales its speed and damage by the gun's fury, and then changes
 * only the angle from bullet to bullet. What happens on a hit or at a bullet's end travels with
 * the shot as callbacks, which hold copies of the values they need.
 */
#include "play/run/enemies/machine_gun.h"

#include "app/audio/audio_manager.h"
#include "data/balance/run/data_balance_enemies.h"
#include "engine/core/random.h"
#include "play/projectiles/carriers/bullet_formation.h"
#include "play/run/game_screen.h"
#include "play/run/object_collider.h"

REGISTER_COMPONENT(MachineGun);

void MachineGun::Describe(Fields& fields) {
    EnemyGun::Describe(fields);
    fields("bullet", bullet)("damage", damage)("speed", speed)("lifetime", lifetime);
    fields("force", force)("targetLayer", targetLayer)("barrels", barrels)("guided", guided);
    fields("sound", sound);
    fields("ways", ways)("arc", arc)("shots", shots)("interval", interval)("turn", turn);
    fields("speedStep", speedStep)("scatter", scatter)("Shoot", &MachineGun::Shoot);
    fields("drift", drift)("fragments", fragments)("fragment", fragment);
}

Routine MachineGun::IEAttack() {
    for (int number = 0; number < shots; ++number) {
        // The wait lies only between salvos: three shots at 0.15 take 0.3 seconds.
        if (number > 0) co_await Seconds(interval);
        FireSalvo(number);
    }
}

void MachineGun::Show(const std::string& state) const {
    for (const Ref<Node>& barrel : Barrels()) ShowOn(*barrel, state);
}

// An open fan includes both its edges: five ways over 60 degrees give -30, -15, 0, 15 and 30. A
// full ring divides by `ways` instead, since its first and last bullets would otherwise coincide:
// four ways give 0, 90, 180 and 270.
float MachineGun::FanAngle(int way) const {
    if (ways < 2) return 0;
    if (arc >= 360) return 360.f * way / ways;
    return Lerp(-arc / 2, arc / 2, static_cast<float>(way) / (ways - 1));
}

BulletCallback MachineGun::Bursting(Shot shot) const {
    constexpr float fragmentSpeed = 3;
    shot.speed = fragmentSpeed;
    return [shot, count = fragments, id = fragment](const Ref<Node>&, Vec2 at) {
        // A bullet that ends outside the field leaves no fragments.
        if (!GameScreen::Field().Contains(at)) return;
        Shot piece = shot;
        for (int index = 0; index < count; ++index) {
            piece.angle = 360.f * index / count;
            FireBullet(id, at, piece);
        }
    };
}

void MachineGun::FireSalvo(int number) {
    // In full fury its shots are so much faster, harder and wilder.
    constexpr float furiousSpeed = 2;
    constexpr float furiousDamage = 2.5f;
    constexpr float furiousScatter = 14;
    const float fury = Fury();
    const float spread = scatter + furiousScatter * fury;
    // Fury blends from no change at 0 to the full factor at 1, so half fury multiplies damage by
    // 1.75. The salvo's step is added before the factor: speed 5 with a step of 1 makes 14 for the
    // third salvo in full fury. The run's own damage scaling is applied at the hit.
    Shot shot{.force = force,
              .target = force == BulletForceType::Enemy && guided ? Target() : nullptr,
              .targetLayer = targetLayer,
              .speed = (speed + speedStep * number) * Lerp(1.f, furiousSpeed, fury),
              .lifetime = lifetime,
              .onCollision = [damage = damage * Lerp(1.f, furiousDamage, fury)](
                                 const Ref<Node>& hit, Vec2) {
                  ObjectCollider::Hurt(hit, DataBalanceEnemyDamage::GetEnemyDamage(damage));
              }};
    if (fragments > 0) {
        // The order matters. `Bursting` copies the shot while its `onDestroy` is still empty and
        // its `onCollision` only hurts, so fragments do damage but don't burst in their turn.
        shot.onDestroy = Bursting(shot);
        // A bullet that flies to a place reports its arrival as a hit on nothing.
        shot.onCollision = [hurt = shot.onCollision, burst = shot.onDestroy](
                               const Ref<Node>& hit, Vec2 at) { (hit ? hurt : burst)(hit, at); };
    }
    // Centres the salvos on the heading: five shots with a `turn` of 10 go out at -20, -10, 0, 10
    // and 20.
    const float sweep = turn * (number - (shots - 1) / 2.f);
    for (const Ref<Node>& barrel : Barrels()) {
        for (int way = 0; way < ways; ++way) {
            shot.angle = HeadingFrom(*barrel) + sweep + FanAngle(way);
            if (spread > 0) shot.angle += gameRandom.Range(-spread, spread);
            if (drift > 0) {
                Bullet_Formation::Fire(bullet, barrel->Position(), shot, drift);
            } else {
                FireBullet(bullet, barrel->Position(), shot);
            }
        }
    }
    Show("Fire");
    Oru::AudioManager::PlayOneShot(TypeAudioSource::SoundEffects, sound);
}
