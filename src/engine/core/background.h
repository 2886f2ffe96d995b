#pragma once

#include <cstdint>
#include <functional>

/// The threads that work beside the game's own. Whoever starts one enrols the way to end it, and
/// `End` ends them all at the quit, before `main` returns: left to the exit, a thread would go on
/// while the statics it uses are destroyed around it.
namespace Background {

/// `end` finishes what its thread has in hand, drops what waits, and joins it. Safe on any thread.
/// For an end that uses only what lives for the whole program; an owner that may go first holds
/// an `Enrolment` instead.
void Enrol(std::function<void()> end);
/// Ends every thread enrolled, the last enrolled first. Work asked for afterwards is done by
/// whoever wants it, on their own thread. Later calls do nothing.
void End();
/// Once `End` has begun, no thread is to be started.
bool HasEnded();

/// Keeps an end enrolled for as long as it lives. A thread's owner that may be destroyed before
/// `End` runs, as a static is that comes to life after a program set `End` to run at its exit,
/// holds one and ends its thread itself as it goes: the end then leaves with it, and `End` never
/// calls into an owner that is gone. Destroyed on the thread that calls `End`, as statics are.
class Enrolment {
public:
    Enrolment() = default;
    explicit Enrolment(std::function<void()> end);
    Enrolment(Enrolment&& other) noexcept;
    Enrolment& operator=(Enrolment&& other) noexcept;
    ~Enrolment();

private:
    void Withdraw();

    uint64_t id = 0;  // none
};

}  // namespace Background
