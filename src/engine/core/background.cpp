#include "engine/core/background.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace Background {
namespace {

struct Enrolled {
    struct End {
        uint64_t id;
        std::function<void()> run;
    };

    std::mutex guard;
    std::vector<End> ends;
    uint64_t lastId = 0;
    std::atomic<bool> hasEnded = false;
};

/// Never destroyed: a thread may enrol from another static's first use, at any time.
Enrolled& All() {
    static auto* enrolled = new Enrolled;
    return *enrolled;
}

uint64_t Add(std::function<void()> end) {
    const std::scoped_lock lock(All().guard);
    All().ends.push_back({++All().lastId, std::move(end)});
    return All().lastId;
}

/// The last enrolled, taken out of the registry; none once it is empty.
std::function<void()> TakeLast() {
    const std::scoped_lock lock(All().guard);
    if (All().ends.empty()) return {};
    std::function<void()> last = std::move(All().ends.back().run);
    All().ends.pop_back();
    return last;
}

}  // namespace

void Enrol(std::function<void()> end) { Add(std::move(end)); }

void End() {
    All().hasEnded = true;
    // One at a time, outside the lock: the thread that one ends may enrol another as it finishes,
    // and an owner that one ends may go and take its own end out meanwhile.
    while (const std::function<void()> end = TakeLast()) end();
}

bool HasEnded() { return All().hasEnded; }

Enrolment::Enrolment(std::function<void()> end) : id(Add(std::move(end))) {}

Enrolment::Enrolment(Enrolment&& other) noexcept : id(std::exchange(other.id, 0)) {}

Enrolment& Enrolment::operator=(Enrolment&& other) noexcept {
    if (this != &other) {
        Withdraw();
        id = std::exchange(other.id, 0);
    }
    return *this;
}

Enrolment::~Enrolment() { Withdraw(); }

void Enrolment::Withdraw() {
    if (id == 0) return;
    const std::scoped_lock lock(All().guard);
    std::erase_if(All().ends, [&](const Enrolled::End& end) { return end.id == id; });
    id = 0;
}

}  // namespace Background
