/*
 * Holds each request in main-thread posts until it has an outcome. A posted `WaitingRequest` looks
 * at the service's mode and delay on every turn, then either runs the work and passes the outcome
 * to `finish`, or posts itself again. Modes and delays live in one map that is read afresh each
 * time, so a change reaches requests already waiting. A lost connection overrides the modes of the
 * services that need it.
 */
#include "platform/online/service.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>

#include "engine/core/main_thread.h"
#include "platform/clock.h"
#include "platform/device.h"

namespace platform {
namespace {

// On the clock of the other installs, which a virtual clock does not hold back.
using RealClock = std::chrono::steady_clock;
constexpr auto busyPatience = std::chrono::seconds(3);

struct Behaviour {
    ServiceMode mode = ServiceMode::Ok;
    double delay = 0;
};

std::map<Service, Behaviour> behaviours;

constexpr std::array sharingTheConnection = {Service::Database, Service::Auth, Service::Time};

/// Looks each frame whether its answer is due.
struct WaitingRequest {
    Service service;
    double askedAt;
    double timeout;
    std::function<void()> work;
    std::function<void(TaskStatus, std::string)> finish;
    std::optional<RealClock::time_point> busySince;

    void operator()() {
        const double waited = Clock::Monotonic() - askedAt;
        if (ModeOf(service) != ServiceMode::Hang && waited >= behaviours[service].delay) {
            if (const auto outcome = Answer()) return finish(outcome->first, outcome->second);
        }
        // Checked after the answer, so a delay of 5 s with a timeout of 5 s can still succeed. An
        // infinite timeout is never reached.
        if (waited >= timeout) return finish(TaskStatus::Faulted, "The request timed out");
        // The request moves into the next post with its `askedAt` and `busySince`, so nothing may
        // touch the members after this.
        MainThread::Post(std::move(*this));
    }

    using Outcome = std::pair<TaskStatus, std::string>;

    /// Nothing while the work waits its turn.
    std::optional<Outcome> Answer() {
        switch (ModeOf(service)) {
            case ServiceMode::Fail: return Outcome{TaskStatus::Faulted, "The service failed"};
            case ServiceMode::Offline:
                return Outcome{TaskStatus::Faulted, "The service cannot be reached"};
            case ServiceMode::Cancel:
                return Outcome{TaskStatus::Cancelled, "The request was cancelled"};
            default: break;
        }
        try {
            work();
            return Outcome{TaskStatus::Succeeded, ""};
        } catch (const ServiceBusy& busy) {
            // Keeps the time of the first refusal: busy first at 10 s, the request gives up at the
            // first refusal from 13 s on.
            busySince = busySince.value_or(RealClock::now());
            if (RealClock::now() - *busySince < busyPatience) return std::nullopt;
            return Outcome{TaskStatus::Faulted, busy.what()};
        } catch (const std::exception& error) {
            return Outcome{TaskStatus::Faulted, error.what()};
        }
    }
};

}  // namespace

void SetServiceMode(Service service, ServiceMode mode) {
    behaviours[service].mode = mode;
    // Asks all the sharers, so setting `Auth` back to `Ok` leaves the device offline while
    // `Database` is still `Offline`.
    Device().internetReachable = std::ranges::none_of(sharingTheConnection, [](Service sharer) {
        return behaviours[sharer].mode == ServiceMode::Offline;
    });
}

ServiceMode ModeOf(Service service) {
    // Analytics keeps its events on the device.
    const bool cutOff = service != Service::Analytics && !Device().internetReachable;
    return cutOff ? ServiceMode::Offline : behaviours[service].mode;
}

void SetServiceDelay(Service service, double seconds) { behaviours[service].delay = seconds; }

Task<> CheckDependencies(Service service) {
    return Request(service, [] { return std::monostate(); });
}

void detail::Serve(Service service, double timeout, std::function<void()> work,
                   std::function<void(TaskStatus, std::string)> finish) {
    MainThread::Post(
        WaitingRequest{service, Clock::Monotonic(), timeout, std::move(work), std::move(finish)});
}

}  // namespace platform
