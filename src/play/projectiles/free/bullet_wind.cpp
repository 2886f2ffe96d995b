/*
 * Flies straight along its up direction and spends one hit on each new target. The base finds the
 * contacts and passes them to OnCollide, which records the node, reports it and fades the sprite.
 * The last hit ends the flight.
 */
#include "engine/render/sprite.h"
#include "play/projectiles/free/contact_bullet.h"

/// A gust that passes through a few targets and fades with each.
class Bullet_Wind : public ContactBullet {
public:
    Bullet_Wind() { border = {-6, 6, -25, 10}; }

    void Describe(Fields& fields) override {
        ContactBullet::Describe(fields);
        fields("targetMaxCount", targetMaxCount)("bltRenderer", bltRenderer);
    }

    void SetBullet(const Shot& shot) override {
        ContactBullet::SetBullet(shot);
        // Must come before Fade, which works out the alpha from the size of this list.
        listEnemies.clear();
        Fade();
    }

    void Update() override { node->Move(node->Up() * (bulletInfo.startSpeed * Time::Delta())); }

private:
    static constexpr float faintest = 0.1f;

    int HitsLeft() const { return targetMaxCount - static_cast<int>(listEnemies.size()); }

    void OnCollide(Collider& hit) override {
        // The base's `collided` stays unset here, so contacts keep coming; the list keeps a target
        // from counting twice.
        if (HitsLeft() <= 0 || std::ranges::count(listEnemies, hit.node) > 0) return;
        listEnemies.push_back(hit.node);
        ReportHit(hit.node);
        Fade();
        if (HitsLeft() == 0) EndFlight();
    }

    void Fade() {
        if (!bltRenderer) return;
        // With three targets the alpha goes 1, 0.67, 0.33 and at last 0.1.
        bltRenderer->color.a =
            HitsLeft() > 0 ? static_cast<float>(HitsLeft()) / targetMaxCount : faintest;
    }

    int targetMaxCount = 3;
    Ref<Sprite> bltRenderer;
    std::vector<Ref<Node>> listEnemies;
};

REGISTER_COMPONENT(Bullet_Wind);
