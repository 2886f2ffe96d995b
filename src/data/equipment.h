#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TypeEquipment { Fuselage, MainGun, Cannon, Drone };

// An item's catalogue id is its kind times 1000 plus its index within the kind.
inline constexpr int idsPerKind = 1000;
/// What an empty slot holds.
inline constexpr int noItem = -1;

constexpr TypeEquipment KindOfItem(int instanceId) {
    return static_cast<TypeEquipment>(instanceId / idsPerKind);
}
constexpr int IndexOfItem(int instanceId) { return instanceId % idsPerKind; }
/// With index 0 this is also the key of the kind's general blueprints.
constexpr int ItemId(TypeEquipment kind, int index = 0) {
    return static_cast<int>(kind) * idsPerKind + index;
}

/// One gear item or fuselage and how far it has been upgraded.
struct Equipment {
    int instanceId = 0;  // the catalogue id
    int id = 0;          // the index within its kind
    TypeEquipment type = TypeEquipment::Fuselage;
    int level = 0;
    int rank = 0;    // shown as rank + 1 stars
    int rarity = 0;  // C, B, A, S, SS

    /// None for a text that is not a stored record.
    static std::optional<Equipment> FromStringData(std::string_view data);

    void Members(auto& members) {
        members("instanceId", instanceId)("id", id)("type", type);
        members("level", level)("rank", rank)("rarity", rarity);
    }
    friend bool operator==(const Equipment&, const Equipment&) = default;
};

/// One squadron's loadout. Each side has three slots: main gun, cannon, drone.
struct SaveSquadron {
    int idSpaceship = 0;
    std::vector<int> leftEquipments;
    std::vector<int> rightEquipments;

    void Members(auto& members) {
        members("idSpaceship", idSpaceship);
        members("leftEquipments", leftEquipments)("rightEquipments", rightEquipments);
    }
    friend bool operator==(const SaveSquadron&, const SaveSquadron&) = default;
};

/// One gear item in the cloud backup.
struct SaveEquipment {
    int id = 0;
    int level = 0;
    int rank = 0;
    int blueprints = 0;
    bool isNew = false;
    std::string dateUnlocked;

    void Members(auto& members) {
        members("id", id)("level", level)("rank", rank)("blueprints", blueprints);
        members("isNew", isNew)("dateUnlocked", dateUnlocked);
    }
};

/// What lists of items are sorted by.
struct EquipmentSort {
    int id = 0;
    bool unlocked = false;
    bool isCanUnlock = false;
    int rank = 0;
    int level = 0;
    int blueprint = 0;
    int xp = -1;  // of the progress path node that grants the item
    int rarity = 0;
    int stock = 0;
    int status = -1;  // where it is equipped: squadron * 10, plus 1 on the left
};

enum class GunType { GunBullet, GunSaw, GunLaser, GunLightning };

/// The figures of one gun, for the information panels.
struct GunBaseInfo {
    GunType gunType = GunType::GunBullet;
    float speedBullet = 0;
    float shotRate = 0;
    float damage = 0;
};

enum class DroneSupportType {
    None,
    IncreaseSpaceshipDamage,
    IncreaseSpaceshipHP,
    IncreaseCooldown
};

/// What a drone adds to the ship just by being equipped.
struct DroneSupportData {
    DroneSupportType supportType = DroneSupportType::None;
    float amount = 0;  // 0.15 is +15 %
};
