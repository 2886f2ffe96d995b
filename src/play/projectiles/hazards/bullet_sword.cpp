/*
 * Keeps a bullet still, with its collider off, while clips call the methods that Describe
 * registers. SwordCheck turns the aiming on, and SwordShoot turns it off and lets the bullet go.
 * SwordRevoke gives the sword back to the pool.
 */
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "play/projectiles/straight/bullet_speed_up.h"
#include "play/run/enemies/enemy_look_at_player.h"

/// Hangs still and harmless until its clips have aimed it and let it go.
class Bullet_Sword : public Bullet_SpeedUp {
public:
    Bullet_Sword() { delta = 20; }

    void Describe(Fields& fields) override {
        Bullet_SpeedUp::Describe(fields);
        fields("lookatPlayer", lookatPlayer)("animator", animator)("col2d", col2d);
        fields("SwordLaunch", &Bullet_Sword::SwordLaunch)("SwordCheck", &Bullet_Sword::SwordCheck);
        fields("SwordShoot", &Bullet_Sword::SwordShoot)("SwordRevoke", &Bullet_Sword::SwordRevoke);
    }

    void OnEnable() override {
        stop = true;
        // A sword that was shot before comes back with its collider on, so each showing has to
        // switch it off again.
        col2d->SetEnabled(false);
        SetAiming(false);
    }

    void SetBullet(const Shot& shot) override {
        Bullet_SpeedUp::SetBullet(shot);
        // Set after the base call, so the sword stays held whatever the base does with `stop`.
        stop = true;
    }

    void SwordLaunch() { animator->SetTrigger("Launch"); }
    void SwordCheck() { SetAiming(true); }
    void SwordRevoke() { Pool(); }

    void SwordShoot() {
        SetAiming(false);
        // Read once the aiming is off, so the flight takes the heading that the aiming left.
        velocityVector = node->Up();
        col2d->SetEnabled(true);
        stop = false;
    }

private:
    void SetAiming(bool isAiming) {
        if (lookatPlayer) lookatPlayer->SetEnabled(isAiming);
    }

    Ref<EnemyLookAtPlayer> lookatPlayer;
    Ref<Animator> animator;
    Ref<Collider> col2d;
};

REGISTER_COMPONENT(Bullet_Sword);
