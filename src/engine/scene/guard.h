#pragma once

#include <exception>

class Object;

/// Logs a failure under the path of the node or component it came from, if there is one.
void ReportFailure(const Object* source, const std::exception& error);

/// The edge of a callback: what goes wrong inside is logged, and the game goes on.
template <class Action>
void Guard(const Object* source, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        ReportFailure(source, error);
    }
}
