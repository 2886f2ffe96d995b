/*
 * Checks that a gun asset fills its fields and the data behind its base pointer, and that copies
 * of gun data keep the numbers and refer to the same bullet nodes.
 */
#include "play/weapons/data/weapon_data.h"
#include "engine/resources/resources.h"
#include "support/scene_test.h"

namespace {

using GunAssets = SceneTest;

TEST_F(GunAssets, AGunAssetNamesItsTemplateAndItsNumbersAndTheirCopiesShareTheBullets) {
    const auto gun = Resources::Load<GunData>("Datas/Weapons/AutoGun/GunData Laser");
    ASSERT_TRUE(gun);
    EXPECT_TRUE(gun->gunType);
    EXPECT_EQ(gun->type, GunType::GunLaser);
    EXPECT_EQ(gun->dataType, DataType::BulletArrange);
    EXPECT_EQ(gun->turnCount, 1);
    EXPECT_FLOAT_EQ(gun->turnRate, 0.2f);

    const auto* laser = dynamic_cast<const GunBulletArrangeData*>(gun->data);
    ASSERT_TRUE(laser);
    const auto copy = laser->Clone();
    EXPECT_EQ(copy->damage, laser->damage);
    EXPECT_EQ(copy->shotRate, laser->shotRate);
    EXPECT_EQ(copy->targetLayer, laser->targetLayer);

    GunAutoMultiBurnBulletRotate burning;
    burning.bullets = {Node::Create("Bolt")};
    burning.damagePerFrame = 3;
    burning.barrelShotRate = 0.1f;
    const auto plain = burning.CloneData();
    const auto same = burning.Clone();
    // Only the bullets of the plain copy are compared. Clone keeps the derived type, so the burn
    // damage and the barrel's rate can be read from its copy too.
    EXPECT_EQ(plain->bullets, burning.bullets);
    EXPECT_EQ(same->bullets, burning.bullets);
    EXPECT_EQ(same->damagePerFrame, 3);
    EXPECT_EQ(same->barrelShotRate, 0.1f);
}

}  // namespace
