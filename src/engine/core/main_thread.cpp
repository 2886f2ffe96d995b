/*
 * Collects actions under a lock and runs them in posting order at the next `Drain`.
 */
#include "engine/core/main_thread.h"

#include <mutex>
#include <vector>

#include "engine/core/log.h"

namespace {

std::mutex mutex;
std::vector<std::function<void()>> posted;

}  // namespace

void MainThread::Post(std::function<void()> action) {
    const std::lock_guard lock(mutex);
    posted.push_back(std::move(action));
}

void MainThread::Drain() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(mutex);
        // Taking the whole list lets actions run unlocked: one that posts again neither deadlocks
        // nor extends this round.
        due.swap(posted);
    }
    for (const auto& action : due) {
        try {
            action();
        } catch (const std::exception& error) {
            Log::Error("Main-thread action: {}", error.what());
        }
    }
}
