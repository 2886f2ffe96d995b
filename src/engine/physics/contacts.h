#pragma once

#include "engine/physics/collider.h"

/// Tells the components beside each collider what it touches.
class Contacts {
public:
    /// Once a physics step.
    static void Report();

private:
    static void ReportFor(Collider& collider);
    static void Tell(Collider& collider, const Collider::Touch& touch,
                     void (Component::*hook)(Collider&));
};
