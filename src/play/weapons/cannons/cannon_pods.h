#pragma once

#include "engine/behaviour.h"

/// What shows of a cannon on the ship's wings. The two sides' cannons share that place.
class CannonPods final : public Component {
public:
    /// Shows these in place of the other cannon's.
    void Deploy();
    /// Recoil, muzzle flash and sound.
    void Kick();
};
