/*
 * Sends each message that passes the filter to the sink, or to standard error without one, with
 * threads taking turns under one lock.
 */
#include "engine/core/log.h"

#include <mutex>

#include "engine/core/enum_names.h"

namespace {

struct State {
    // The sink runs with this held; being recursive, it lets a sink log in turn without a
    // deadlock.
    std::recursive_mutex mutex;
    LogLevel lowest = LogLevel::Info;
    Log::Sink sink;
};

// Never destroyed: other statics log while the process ends.
State& Shared() {
    static auto* state = new State;
    return *state;
}

}  // namespace

void Log::SetFilter(LogLevel lowest) {
    const std::lock_guard lock(Shared().mutex);
    Shared().lowest = lowest;
}

void Log::SetSink(Sink sink) {
    const std::lock_guard lock(Shared().mutex);
    Shared().sink = std::move(sink);
}

void Log::Write(LogLevel level, const std::string& text) {
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    if (level < state.lowest) return;
    if (state.sink) {
        state.sink(level, text);
    } else {
        fmt::print(stderr, "{}: {}\n", EnumName(level), text);
    }
}
