#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/background.h"

/// A piece of work done once, by whichever comes first: a `WorkAhead` thread, or the thread that
/// wants the result, which otherwise waits for the other to finish it.
class AheadJob {
public:
    AheadJob() = default;
    AheadJob(const AheadJob&) = delete;
    AheadJob& operator=(const AheadJob&) = delete;
    virtual ~AheadJob() = default;

    /// On the thread ahead, unless the one that wants it has begun.
    void DoAhead();

protected:
    /// Does the work now, or waits until the thread ahead has done it. Call before reading what
    /// `Do` left.
    void Finish();

private:
    virtual void Do() = 0;
    void DoAndTell();

    std::mutex guard;
    std::condition_variable finished;
    bool started = false;
    bool done = false;
};

/// One thread that does jobs in the order they were asked for, skipping those that nothing wants
/// any more. It starts with the first job and ends with the `Background` threads, or as it goes if
/// that comes first: the job in hand is finished, and those that wait are left to whoever wants
/// them.
class WorkAhead {
public:
    void Ask(const std::shared_ptr<AheadJob>& job);
    /// Before all that waits.
    void AskNext(const std::shared_ptr<AheadJob>& job);

private:
    void Put(const std::shared_ptr<AheadJob>& job, bool first);
    /// With `guard` held.
    void StartOnce();
    void Stop();
    void Work(const std::stop_token& stop);

    std::mutex guard;
    std::condition_variable_any asked;
    std::deque<std::weak_ptr<AheadJob>> waiting;
    Background::Enrolment enrolment;
    std::jthread worker;  // stops first
};
