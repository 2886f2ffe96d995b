#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "play/projectiles/aiming.h"
#include "play/projectiles/free/contact_bullet.h"

/// Flies to its target, or to a random point. Arrival and contact both report a hit on no object.
class Bullet_MoveToTarget : public ContactBullet {
public:
    Bullet_MoveToTarget() { border = {-6, 6, -25, 10}; }

    void SetBullet(const Shot& shot) override {
        ContactBullet::SetBullet(shot);
        if (target) {
            destination = target->Position();
            return;
        }
        destination.x = gameRandom.Range(-4, 4);
        destination.y = gameRandom.Range(-3, 6);
        node->SetAngle(HeadingTo(*node, destination));
    }

    void Update() override {
        if (target) destination = target->Position();
        const float step = bulletInfo.startSpeed * Time::Delta();
        node->SetPosition(MoveTowards(node->Position(), destination, step));
        if (Distance(node->Position(), destination) < arrivalDistance) Arrive();
    }

private:
    static constexpr float arrivalDistance = 0.1f;

    void OnCollide(Collider&) override { Arrive(); }

    void Arrive() {
        ReportLastHit(nullptr);
        ReturnToPool();
    }

    Vec2 destination;
};

/// Flies to the centre of the field and ends there. It hits nothing on the way.
class Bullet_EMP : public Bullet_Object {
public:
    void Update() override {
        const float step = bulletInfo.startSpeed * Time::Delta();
        node->SetPosition(MoveTowards(node->Position(), destroyPosition, step));
        if (node->Position() != destroyPosition) return;
        ReportEnd();
        ReturnToPool();
    }

private:
    static constexpr Vec2 destroyPosition{0, 0};
};

/// Drifts part of the way to its target and plays its "Attack" clip, which must also end it.
class Bullet_Flower : public Bullet_Object {
public:
    void Describe(Fields& fields) override {
        Bullet_Object::Describe(fields);
        fields("anim", anim);
    }

    void SetBullet(const Shot& shot) override {
        Bullet_Object::SetBullet(shot);
        FlyAlong(Attack(target ? PlaceOnTheWay() : Vec2{}));
    }

private:
    static constexpr float arrivalDistance = 0.1f;

    static float Stray() {
        const float side = gameRandom.Range(0, 2) == 1 ? 1 : -1;
        return side * gameRandom.Range(0.5f, 1.5f);
    }

    Vec2 PlaceOnTheWay() const {
        const float share = gameRandom.Range(2, 6) / 6.f;
        return Lerp(node->Position(), target->Position(), share) + Vec2{Stray(), Stray()};
    }

    Routine Attack(Vec2 targetPosition) {
        while (Distance(node->Position(), targetPosition) > arrivalDistance) {
            const float share = bulletInfo.startSpeed * Time::Delta();
            node->SetPosition(Lerp(node->Position(), targetPosition, share));
            co_await NextFrame();
        }
        anim->SetTrigger("Attack");
    }

    Ref<Animator> anim;
};

REGISTER_COMPONENT(Bullet_MoveToTarget, Bullet_EMP, Bullet_Flower);
