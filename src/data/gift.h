#pragma once

/// Saved in backups and sent to analytics by number: keep the order.
enum class GiftType {
    Ruby,
    Gold,
    XP,
    ArenaMedal,
    BlueprintEquipment,
    BlueprintSpaceship,
    Equipment,
    Spaceship,
    Talent,
    Key,
    Overdrive,
    GeneralBlueprint,
    RandomGift,
    RandomBlueprint,
    Frame,
};

/// One reward. `DataGiftBox` grants it and says how its card looks.
struct Gift {
    GiftType type = GiftType::Ruby;
    int number = 0;
    /// By kind: the item, fuselage, talent or frame; the key's box (0 normal, else race); the pool
    /// of a general blueprint (0, 1000, 2000, 3000).
    int id = 0;
    int rank = 0;
    int level = 0;
    bool isCard = false;
    int rarity = 0;

    /// Blueprints of one particular item or fuselage.
    constexpr bool IsBlueprint() const {
        return type == GiftType::BlueprintEquipment || type == GiftType::BlueprintSpaceship;
    }
    /// The item or fuselage itself.
    constexpr bool IsUnlock() const {
        return type == GiftType::Equipment || type == GiftType::Spaceship;
    }

    friend constexpr bool operator==(const Gift&, const Gift&) = default;
};
