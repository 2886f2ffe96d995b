/*
 * Runs game coroutines a piece at a time. `Start` registers a state with the owner and in
 * `running`, then advances it at once; the coroutine runs until a `Wait` suspends it and notes in
 * the state where, and in which pass, to go on. `Resume` later advances the states whose pass has
 * come. `Stop` destroys the coroutine's frame, but the state stays in `running` until an
 * end-of-frame pass sweeps it out.
 */
#include "engine/scene/routine.h"

#include <optional>
#include <vector>

#include "engine/scene/game_time.h"
#include "engine/scene/guard.h"
#include "engine/scene/node.h"

struct RoutineState {
    RoutineState(Component& owner, Routine started) : owner(owner), routine(std::move(started)) {
        routine->frame.promise().state = this;
        resumePoint = routine->frame;
    }

    /// Runs the routine to its next wait if the present one is over.
    void Advance() {
        // A frame can't be destroyed while it runs, so a `Stop` from inside only sets `stopped`,
        // and the real one follows below.
        busy = true;
        Guard(&*owner, [this] {
            Finally endOnFailure([this] { stopped |= std::uncaught_exceptions() > 0; });
            // No wait is set on the first run. `stopped` is read after the condition, since that
            // is the caller's code and may stop this very routine.
            if ((wait && !IsWaitOver()) || stopped) return;
            resumePoint.resume();
            if (routine->frame.done()) {
                stopped = true;
                routine->await_resume();
            }
        });
        busy = false;
        if (stopped) Stop();
    }

    void Stop() {
        stopped = true;
        if (busy || !routine) return;
        std::erase(owner->routines, this);
        // The frame's destructors may stop routines, this one included.
        const Ref<Component> heldOwner = std::move(owner);
        // `ended` is destroyed before `heldOwner`, so the component is still held during the
        // frame's destructors; with `routine` already empty, a nested `Stop` returns early.
        const Routine ended = std::move(*routine);
        routine.reset();
    }

    bool IsWaitOver() const {
        switch (wait->kind) {
            case Wait::Kind::GameTime: return Time::HasReached(Time::PreciseNow(), wait->deadline);
            case Wait::Kind::RealTime:
                return Time::HasReached(Time::PreciseRealNow(), wait->deadline);
            case Wait::Kind::Condition: return wait->condition();
            default: return true;
        }
    }

    Ref<Component> owner;
    std::optional<Routine> routine;
    std::coroutine_handle<> resumePoint;
    const Wait* wait = nullptr;
    Routines::Pass pass = Routines::Pass::Frame;
    uint64_t firstPass = 0;
    int64_t firstFrame = 0;
    bool busy = false;
    bool stopped = false;
};

namespace {

// Never destroyed: a frame's destructors must not run game code while the process ends.
auto& running = *new std::vector<std::shared_ptr<RoutineState>>;
uint64_t passCount = 0;

Routines::Pass PassOf(Wait::Kind kind) {
    if (kind == Wait::Kind::EndOfFrame) return Routines::Pass::EndOfFrame;
    return kind == Wait::Kind::Step ? Routines::Pass::Step : Routines::Pass::Frame;
}

}  // namespace

void Wait::await_suspend(Routine::Frame frame) {
    RoutineState& state = *frame.promise().state;
    state.resumePoint = frame;
    state.wait = this;
    state.pass = PassOf(kind);
    // With `passCount` at 7 this gives 8, so a routine started during pass 7, and reached by the
    // same loop, waits for a later one.
    state.firstPass = passCount + 1;
    // A wait of the `Frame` pass begun in frame 100 can end from 101 on; the other two passes may
    // end theirs in 100.
    state.firstFrame = Time::Frame() + (state.pass == Routines::Pass::Frame);
}

Wait Seconds(float gameSeconds) { return {Wait::Kind::GameTime, Time::PreciseNow() + gameSeconds}; }
Wait RealSeconds(float seconds) { return {Wait::Kind::RealTime, Time::PreciseRealNow() + seconds}; }
Wait NextFrame() { return RealSeconds(0); }
Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
Wait NextStep() { return {Wait::Kind::Step}; }
Wait Until(std::function<bool()> condition) {
    return {Wait::Kind::Condition, 0, std::move(condition)};
}
Wait While(std::function<bool()> condition) {
    return Until([condition = std::move(condition)] { return !condition(); });
}

bool RoutineHandle::IsRunning() const {
    const auto held = state.lock();
    return held && !held->stopped;
}

void RoutineHandle::Stop() {
    if (const auto held = std::exchange(state, {}).lock()) held->Stop();
}

Wait RoutineHandle::operator co_await() const {
    return Until([handle = *this] { return !handle.IsRunning(); });
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    if (owner.IsDestroyed() || !owner.node->IsShown()) return {};
    const auto state = std::make_shared<RoutineState>(owner, std::move(routine));
    owner.routines.push_back(state.get());
    running.push_back(state);
    state->Advance();
    return RoutineHandle(state);
}

void Routines::StopAll(Component& owner) {
    // `Stop` erases from the owner's list, so the loop walks a list taken out beforehand.
    for (RoutineState* state : std::exchange(owner.routines, {})) state->Stop();
}

void Routines::Resume(Pass pass) {
    ++passCount;
    // By index, as a resumed routine may start others and make `running` grow.
    for (size_t index = 0; index < running.size(); ++index) {
        RoutineState& state = *running[index];
        if (!state.stopped && state.pass == pass && passCount >= state.firstPass &&
            Time::Frame() >= state.firstFrame) {
            state.Advance();
        }
    }
    if (pass == Pass::EndOfFrame) {
        std::erase_if(running, [](const auto& state) { return state->stopped; });
    }
}
