#pragma once

#include "engine/scene/game_time.h"

class Node;

/// The time that an animation or effect runs on. On a canvas that is always real time.
class AnimationClock {
public:
    /// Call when the owner is enabled or gets another parent.
    void Locate(const Node& node);
    bool IsOnCanvas() const { return inInterface; }
    float Delta() const { return realTime || inInterface ? Time::realDelta : Time::Delta(); }

    /// Goes on while the game is paused or slowed.
    bool realTime = false;

private:
    bool inInterface = false;
};
