#include "engine/core/background.h"

#include <atomic>
#include <mutex>
#include <ranges>
#include <vector>

namespace Background {
namespace {

struct Enrolled {
    std::mutex guard;
    std::vector<std::function<void()>> ends;
    std::atomic<bool> hasEnded = false;
};

/// Never destroyed: a thread may enrol from another static's first use, at any time.
Enrolled& All() {
    static auto* enrolled = new Enrolled;
    return *enrolled;
}

}  // namespace

void Enrol(std::function<void()> end) {
    const std::scoped_lock lock(All().guard);
    All().ends.push_back(std::move(end));
}

void End() {
    All().hasEnded = true;
    // Until none is left: one that was starting as this began may enrol meanwhile. Each runs
    // outside the lock, since the thread it ends may enrol another as it finishes.
    while (true) {
        std::vector<std::function<void()>> ends;
        {
            const std::scoped_lock lock(All().guard);
            ends.swap(All().ends);
        }
        if (ends.empty()) return;
        for (const auto& end : ends | std::views::reverse) end();
    }
}

bool HasEnded() { return All().hasEnded; }

}  // namespace Background
