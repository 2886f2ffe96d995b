/*
 * Keeps delayed calls in one list and runs those whose time has come. A cancelled or finished call
 * only loses its owner; RunDue erases such entries after its pass, so indices hold while actions
 * add or cancel calls. Each owner counts its pending calls, which lets searches end early.
 */
#include "engine/scene/delayed_calls.h"

#include <algorithm>

#include "engine/scene/game_time.h"
#include "engine/scene/guard.h"

namespace {

struct DelayedCall {
    Component* owner;  // empty once called or cancelled; destruction cancels
    std::string_view name;
    double deadline;
    int64_t firstFrame;
    std::function<void()> action;

    bool Matches(const Component& component, std::string_view wanted) const {
        return owner == &component && (wanted.empty() || name == wanted);
    }
};

auto& calls = *new std::vector<DelayedCall>;

}  // namespace

void DelayedCalls::Add(Component& owner, float seconds, std::string_view name,
                       std::function<void()> action) {
    if (owner.IsDestroyed()) return;
    ++owner.pendingCalls;
    // Runs in the next frame at the earliest: a call added in frame 10 with zero seconds waits for
    // frame 11, even if RunDue is under way.
    calls.push_back(
        {&owner, name, Time::PreciseNow() + seconds, Time::Frame() + 1, std::move(action)});
}

void DelayedCalls::Cancel(Component& owner, std::string_view name) {
    for (auto call = calls.begin(); owner.pendingCalls > 0 && call != calls.end(); ++call) {
        if (!call->Matches(owner, name)) continue;
        call->owner = nullptr;
        --owner.pendingCalls;
    }
}

bool DelayedCalls::IsPending(const Component& owner, std::string_view name) {
    return owner.pendingCalls > 0 &&
           std::ranges::any_of(calls, [&](const auto& call) { return call.Matches(owner, name); });
}

void DelayedCalls::RunDue() {
    for (size_t index = 0; index < calls.size(); ++index) {
        DelayedCall& call = calls[index];
        if (!call.owner || Time::Frame() < call.firstFrame ||
            !Time::HasReached(Time::PreciseNow(), call.deadline)) {
            continue;
        }
        Component* owner = std::exchange(call.owner, nullptr);
        --owner->pendingCalls;
        // The action is moved out before it runs, since it may add calls and so move the list's
        // storage.
        Guard(owner, std::exchange(call.action, {}));
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}
