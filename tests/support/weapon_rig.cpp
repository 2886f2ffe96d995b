/*
 * Puts weapons on a mount at a fixed point and gives tests targets, bullets and a view of what is
 * in flight. Saving comes first, then mounting, then the attack calls, and all positions count
 * from that point.
 */
#include "support/weapon_rig.h"

#include "app/pool/object_pool.h"
#include "data/resource_paths.h"
#include "data/save/data_save_equipments.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "play/run/game_setup.h"
#include "play/ship/loadout.h"

WeaponRig::WeaponRig() {
    GameSetup::GameMode = GameMode::Arena;
    mount->SetPosition(mountPoint);
}

// Starts from the equipment data of `id`, which must exist for `value()`, and overwrites only rank
// and level.
void WeaponRig::SaveItem(int id, int rank, int itemLevel) {
    Equipment item = DataSaveEquipments::GetEquipmentData(id).value();
    item.rank = rank;
    item.level = itemLevel;
    DataSaveEquipments::SaveEquipmentData(item);
}

// Rank and level are not handed to `MountWeapon`; they go in through the saved item, so the save
// must come first.
Ref<Node> WeaponRig::Mount(int id, int rank, int itemLevel) {
    SaveItem(id, rank, itemLevel);
    return MountWeapon(Resources::Template(ResourcePaths::Weapon(id)), mount, setup);
}

// The text is put after an `active` line, so it must be a block mapping from column zero, not
// `{...}`, without an `active` key of its own.
Ref<Node> WeaponRig::MountWritten(const std::string& yaml) {
    return MountWeapon(Build("active: false\n" + yaml), mount, setup);
}

void WeaponRig::StartAttack(const Ref<Node>& weapon, int level) {
    for (const auto& attack : weapon->GetAll<IAttack>()) attack->StartAttack(level);
}

void WeaponRig::StopAttack(const Ref<Node>& weapon) {
    for (const auto& attack : weapon->GetAll<IAttack>()) attack->StopAttack();
}

Ref<DummyTarget> WeaponRig::Target(Vec2 offset, float radius) {
    return TargetTest::Target(mountPoint + offset, "Enemy", 0, 100, radius);
}

Ref<Node> WeaponRig::EnemyBullet(Vec2 offset) { return HangingBullet(mountPoint + offset); }

std::vector<Ref<Node>> WeaponRig::Flying(std::string_view layer) {
    std::vector<Ref<Node>> flying;
    for (const auto& pooled : Scenes::FindAll<ObjectPool>()) {
        const Ref<Node>& object = pooled->node;
        // A dummy target in a pooled object is not a shot, whatever its layer.
        if (object->Get<DummyTarget>()) continue;
        if (layer.empty() || object->GetLayer() == Layer::Named(layer)) flying.push_back(object);
    }
    return flying;
}
