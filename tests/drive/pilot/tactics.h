#pragma once

#include "drive/pilot/sight.h"

namespace drive {

/// Decides where the pilot flies: where it would like to be, and how near that it safely can.
class Tactics {
public:
    /// A brisk thumb, in units a second.
    static constexpr float speed = 15;

    /// The point to head for now.
    Vec2 Steer(const Sight& sight, Vec2 ship);
    /// The last choice was the least bad of several that all meet something.
    bool IsCornered() const { return isCornered; }

private:
    Vec2 Goal(const Sight& sight, Vec2 ship);
    const Target* ChooseTarget(const Sight& sight, Vec2 ship);

    const void* lastTarget = nullptr;
    Vec2 lastChoice;
    bool isCornered = false;
};

}  // namespace drive
