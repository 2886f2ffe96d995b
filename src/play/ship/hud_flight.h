#pragma once

#include "engine/behaviour.h"

/// Carries what was picked up from the field to its place on the interface, in a straight line.
inline Routine FlyToHud(Ref<Node> flier, Ref<Node> target) {
    constexpr float speed = 20;
    while (flier->Position() != target->Position()) {
        flier->SetPosition(
            MoveTowards(flier->Position(), target->Position(), speed * Time::Delta()));
        co_await NextFrame();
    }
}
