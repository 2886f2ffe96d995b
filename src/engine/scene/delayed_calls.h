#pragma once

#include "engine/scene/component.h"

/// The timer behind `Component::CallAfter`. An empty name stands for all of an owner's calls.
class DelayedCalls {
public:
    static void Add(Component& owner, float seconds, std::string_view name,
                    std::function<void()> action);
    static void Cancel(Component& owner, std::string_view name);
    static bool IsPending(const Component& owner, std::string_view name);
    static void RunDue();
};
