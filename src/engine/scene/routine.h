#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

class Component;
struct RoutineState;

/// Timed behaviour, written as a member function that takes its arguments by value and awaits
/// `Seconds`, `RealSeconds`, `NextFrame`, `EndOfFrame`, `NextStep`, `Until` or `While`.
/// Start it with `Component::Run`, or await it inside another routine, whose part it then is.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept {
                return frame.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller) {
        frame.promise().state = caller.promise().state;
        frame.promise().caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().failure) std::rethrow_exception(frame.promise().failure);
    }

private:
    friend struct RoutineState;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// What a routine awaits. None ends in the pass of the frame in which it began.
struct [[nodiscard]] Wait {
    enum class Kind { GameTime, RealTime, Condition, EndOfFrame, Step };

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

    Kind kind;
    double deadline = 0;
    std::function<bool()> condition;
};

Wait Seconds(float gameSeconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
/// After this frame's drawing.
Wait EndOfFrame();
/// After the next physics step.
Wait NextStep();
/// The condition is first asked in the next frame.
Wait Until(std::function<bool()> condition);
Wait While(std::function<bool()> condition);

/// Names a started routine. An empty or stale handle is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait and ends there.
    void Stop();
    /// Awaiting a handle waits for that routine's end; stopping the waiter leaves it running.
    Wait operator co_await() const;

private:
    friend class Routines;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    std::weak_ptr<RoutineState> state;
};

/// Runs an action when its scope ends: in a routine, also when the routine is stopped.
template <class Action>
class [[nodiscard]] Finally {
public:
    explicit Finally(Action action) : action(std::move(action)) {}
    Finally(const Finally&) = delete;
    ~Finally() { action(); }

private:
    Action action;
};

/// The scheduler behind `Component::Run`.
class Routines {
public:
    enum class Pass { Frame, Step, EndOfFrame };

    static RoutineHandle Start(Component& owner, Routine routine);
    static void StopAll(Component& owner);
    static void Resume(Pass pass);
};
