#pragma once

#include "engine/scene/component.h"

/// For each hook, the live components that override it, in the order they were enabled.
class HookLists {
public:
    static void Enlist(Component& component);
    static void Delist(Component& component);

    /// Starts the components that are waiting for it, and those they bring about.
    static void RunStarts();
    /// Components enabled during a pass get their turn in the next one.
    static void Run(Hook hook, void (*call)(Component&));
    /// Closes the gaps that disabled components left. Never during a pass.
    static void Compact();
};
