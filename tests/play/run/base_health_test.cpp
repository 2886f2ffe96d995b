/*
 * Sends hits through the colliders of child nodes and reads the effect on the one health their
 * owner carries. The fixture builds two circle hit boxes, the second 3 units above the first, and
 * initialises the health and runs frames before a test strikes.
 */
#include "play/run/base_health.h"

#include "play/run/object_collider.h"
#include "support/scene_test.h"

namespace {

struct BaseHealthTest : SceneTest {
    BaseHealthTest() {
        health->Initialize();
        RunFrames();
    }

    const Ref<Node> owner = Build(R"(
BaseHealth: {startHp: 1000}
children:
  Core: {ObjectCollider: {}, CircleCollider: {radius: 0.5}}
  Tail: {at: [0, 3], ObjectCollider: {}, CircleCollider: {radius: 0.5}})");
    const Ref<BaseHealth> health = owner->Get<BaseHealth>();
    const Ref<Node> core = owner->Find("Core");
};

TEST_F(BaseHealthTest, ArmourScalesTheDamage) {
    for (const auto& [armor, taken] : {std::pair{0.f, 100.f}, {100.f, 50.f}, {-100.f, 150.f}}) {
        health->Initialize();
        health->armor = armor;
        ObjectCollider::Hurt(core, 100);
        EXPECT_FLOAT_EQ(health->currentHp, 1000 - taken) << armor;
    }
}

TEST_F(BaseHealthTest, DiesOnceHoweverManyHitsFollow) {
    int deaths = 0;
    int finishers = 0;
    health->SetDeathEventCallBack(nullptr, [&] { ++deaths; });
    const Damager killer{5000, [&](auto&) { ++finishers; }};
    EXPECT_TRUE(ObjectCollider::Hurt(core, killer));
    EXPECT_FALSE(ObjectCollider::Hurt(core, killer));
    health->DestroyObject();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(finishers, 1);
}

TEST_F(BaseHealthTest, CanBeHitWhileAnyOfItsHitBoxesIsInView) {
    // Both boxes count for a hit on the core: at -11 the tail still stands at -8 and lets it in,
    // while at 9.7 the tail is higher yet, at 12.7, and cannot help.
    for (const auto& [y, isHit] : {std::pair{9.f, true}, {9.7f, false}, {-11.f, true}}) {
        owner->SetPosition({0, y});
        RunFrames();
        EXPECT_EQ(ObjectCollider::Hurt(core, 1), isHit) << y;
    }
}

}  // namespace
