#include "engine/core/work_ahead.h"

#include <utility>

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

void WorkAhead::Ask(const std::shared_ptr<AheadJob>& job) {
    {
        const std::scoped_lock lock(guard);
        waiting.push_back(job);
    }
    asked.notify_one();
}

void WorkAhead::AskNext(const std::shared_ptr<AheadJob>& job) {
    {
        const std::scoped_lock lock(guard);
        waiting.push_front(job);
    }
    asked.notify_one();
}

void WorkAhead::Work(const std::stop_token& stop) {
    while (true) {
        std::shared_ptr<AheadJob> next;
        {
            std::unique_lock lock(guard);
            if (!asked.wait(lock, stop, [&] { return !waiting.empty(); })) return;
            next = waiting.front().lock();
            waiting.pop_front();
        }
        if (next) next->DoAhead();
    }
}
