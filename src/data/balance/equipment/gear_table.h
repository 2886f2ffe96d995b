#pragma once

#include <array>

#include "data/equipment.h"

/// A value for each gear item, looked up by catalogue id.
template <class T>
struct GearTable {
    std::array<T, 10> mainGuns{};
    std::array<T, 10> cannons{};
    std::array<T, 9> drones{};
    T other{};  // for any id that is no gear item

    constexpr T operator[](int instanceId) const {
        const auto within = [&](const auto& kind) {
            const int index = IndexOfItem(instanceId);
            return index < std::ssize(kind) ? kind[index] : other;
        };
        switch (KindOfItem(instanceId)) {
            case TypeEquipment::MainGun: return within(mainGuns);
            case TypeEquipment::Cannon: return within(cannons);
            case TypeEquipment::Drone: return within(drones);
            default: return other;
        }
    }
};
