#include "app/pool/pooling_manager.h"
#include "engine/physics/collider.h"
#include "play/projectiles/bullet_object.h"

/// Stays where it is put, and hits the first target that touches it.
class Bullet_Static : public Bullet_Object {
public:
    void Describe(Fields& fields) override {
        Bullet_Object::Describe(fields);
        fields("igroneShieldCollider", igroneShieldCollider)("fxDestroyIndex", fxDestroyIndex);
    }

    void SetBullet(const Shot& shot) override {
        Bullet_Object::SetBullet(shot);
        collided = false;
    }

    void OnContactEnter(Collider& other) override {
        if (collided || !IsTarget(other, igroneShieldCollider)) return;
        collided = true;
        ReportLastHit(other.node);
        PoolingManager::Show(fxDestroyIndex, node->Position());
        ReturnToPool();
    }

private:
    bool igroneShieldCollider = false;
    int fxDestroyIndex = hitSparkId;
    bool collided = false;
};

REGISTER_COMPONENT(Bullet_Static);
