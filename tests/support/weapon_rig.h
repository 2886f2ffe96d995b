#pragma once

#include "play/weapons/weapon_interfaces.h"
#include "support/dummy_target.h"

/// A firing range outside the slow zone: a pool, and a mount low in the field.
class WeaponRig : public TargetTest {
protected:
    static constexpr Vec2 mountPoint{0, -6};

    WeaponRig();

    /// Saves a gear item at that rank and level, and mounts it with `setup`. It does not fire yet.
    Ref<Node> Mount(int id, int rank = 0, int itemLevel = 0);
    /// The same for any template, written in the test.
    Ref<Node> MountWritten(const std::string& yaml);
    static void StartAttack(const Ref<Node>& weapon, int level = 0);
    static void StopAttack(const Ref<Node>& weapon);
    static void SaveItem(int id, int rank, int itemLevel = 0);

    /// `offset` is from the mount.
    static Ref<DummyTarget> Target(Vec2 offset, float radius = 0.5f);
    /// An enemy bullet that stands still.
    static Ref<Node> EnemyBullet(Vec2 offset);
    /// What is out of the pool on that layer, or on any.
    static std::vector<Ref<Node>> Flying(std::string_view layer = {});

    Ref<Node> pool = Build("PoolingManager: {}");
    Ref<Node> mount = Node::Create("Mount");
    GunSetupData setup;
};
