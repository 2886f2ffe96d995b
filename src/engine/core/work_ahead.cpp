/*
 * Shares single jobs between a worker thread and the threads that want their results. Each job's
 * `started` flag decides who does it, and `done` releases whoever waits. The queue holds weak
 * pointers and has a lock of its own, apart from the locks of the jobs.
 */
#include "engine/core/work_ahead.h"

#include <utility>

#include "engine/core/background.h"

void AheadJob::DoAhead() {
    {
        const std::scoped_lock lock(guard);
        if (std::exchange(started, true)) return;
    }
    DoAndTell();
}

void AheadJob::Finish() {
    std::unique_lock lock(guard);
    if (!std::exchange(started, true)) {
        // Let go first, because `DoAndTell` takes the same lock and `Do` may be long.
        lock.unlock();
        DoAndTell();
    } else {
        finished.wait(lock, [&] { return done; });
    }
}

void AheadJob::DoAndTell() {
    Do();
    const std::scoped_lock lock(guard);
    done = true;
    finished.notify_all();
}

void WorkAhead::Ask(const std::shared_ptr<AheadJob>& job) { Put(job, false); }

void WorkAhead::AskNext(const std::shared_ptr<AheadJob>& job) { Put(job, true); }

void WorkAhead::Put(const std::shared_ptr<AheadJob>& job, bool first) {
    {
        const std::scoped_lock lock(guard);
        if (Background::HasEnded()) return;  // whoever wants it will do it
        first ? waiting.push_front(job) : waiting.push_back(job);
        StartOnce();
    }
    asked.notify_one();
}

void WorkAhead::StartOnce() {
    if (worker.joinable()) return;
    worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    enrolment = Background::Enrolment([this] { Stop(); });
}

void WorkAhead::Stop() {
    std::jthread ending;
    {
        const std::scoped_lock lock(guard);
        // Moved out under the lock but joined outside it, since `Work` needs the lock to wake up
        // and return.
        ending = std::move(worker);
    }
    ending.request_stop();
    ending.join();
    const std::scoped_lock lock(guard);
    waiting.clear();
}

void WorkAhead::Work(const std::stop_token& stop) {
    while (true) {
        std::shared_ptr<AheadJob> next;
        {
            std::unique_lock lock(guard);
            asked.wait(lock, stop, [&] { return !waiting.empty(); });
            // Comes before the look at the queue, which may be empty when a stop ended the wait.
            if (stop.stop_requested()) return;
            // The shared pointer keeps the job alive while it is done; null means that its last
            // owner has gone.
            next = waiting.front().lock();
            waiting.pop_front();
        }
        if (next) next->DoAhead();
    }
}
