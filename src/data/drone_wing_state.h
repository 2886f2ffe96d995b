#pragma once

/// What supplies have done to the drones. It belongs to the run, not to one wing.
struct DroneWingState {
    static inline bool IsDoubled = false;
    static inline float FireRateMultiplier = 1;
};
