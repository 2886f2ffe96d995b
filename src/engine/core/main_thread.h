#pragma once

#include <functional>

namespace MainThread {

/// Runs `action` on the main thread at the start of a later frame. Safe on any thread.
void Post(std::function<void()> action);
/// Runs what was posted before this call. The frame calls it.
void Drain();

}  // namespace MainThread
