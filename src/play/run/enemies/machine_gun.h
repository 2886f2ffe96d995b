#pragma once

#include "app/audio/all_clip_name.h"
#include "play/projectiles/bullet.h"
#include "play/run/enemies/enemy_gun.h"

/// An enemy's gun. An attack is `shots` salvos of `ways` bullets: a burst, a fan, a ring (an `arc`
/// of 360) or, with `turn`, a sweep or a spiral.
class MachineGun final : public Enemy::EnemyGun {
public:
    void Describe(Fields& fields) override;

    /// One salvo, now.
    void Shoot() { FireSalvo(0); }

private:
    Routine IEAttack() override;
    void Show(const std::string& state) const override;
    std::vector<Ref<Node>> Barrels() const { return barrels.empty() ? std::vector{node} : barrels; }
    void FireSalvo(int number);
    float FanAngle(int way) const;
    /// What makes a bullet of this shot burst. It may outlive the gun.
    BulletCallback Bursting(Shot shot) const;

    int bullet = 81001;
    /// Before the run's scaling.
    float damage = 400;
    float speed = 5;
    float lifetime = 8;
    BulletForceType force = BulletForceType::Enemy;
    LayerMask targetLayer;
    /// Its own node unless given.
    std::vector<Ref<Node>> barrels;
    /// Hands its bullets the ship to steer after; a bullet handed none finds its own way or place.
    bool guided = true;

    int ways = 1;
    /// Degrees from the first bullet of a salvo to the last.
    float arc = 0;
    int shots = 1;
    float interval = 0.15f;
    /// Degrees from each salvo to the next; the attack as a whole is centred on its heading.
    float turn = 0;
    /// Added to the speed of each further salvo.
    float speedStep = 0;
    /// Degrees by which each bullet may stray.
    float scatter = 0;
    /// Set for a formation bullet: the speed of its centre, while the figure grows at `speed`.
    float drift = 0;
    /// The size of the ring of `fragment` bullets left by a bullet that ends in view, or that
    /// reports reaching its place.
    int fragments = 0;
    int fragment = 81002;
    AllClipName sound = AllClipName::Sfx_EnemyShoot1;
};
