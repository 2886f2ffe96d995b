#include "platform/online/service.h"

#include <algorithm>
#include <map>

#include "engine/core/main_thread.h"
#include "platform/clock.h"
#include "platform/device.h"

namespace platform {
namespace {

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

    void operator()() {
        const double waited = Clock::Monotonic() - askedAt;
        if (ModeOf(service) != ServiceMode::Hang && waited >= behaviours[service].delay) {
            const auto [status, error] = Answer();
            finish(status, error);
        } else if (waited >= timeout) {
            finish(TaskStatus::Faulted, "The request timed out");
        } else {
            MainThread::Post(std::move(*this));
        }
    }

    std::pair<TaskStatus, std::string> Answer() const {
        switch (ModeOf(service)) {
            case ServiceMode::Fail: return {TaskStatus::Faulted, "The service failed"};
            case ServiceMode::Offline:
                return {TaskStatus::Faulted, "The service cannot be reached"};
            case ServiceMode::Cancel: return {TaskStatus::Cancelled, "The request was cancelled"};
            default: break;
        }
        try {
            work();
            return {TaskStatus::Succeeded, ""};
        } catch (const std::exception& error) {
            return {TaskStatus::Faulted, error.what()};
        }
    }
};

}  // namespace

void SetServiceMode(Service service, ServiceMode mode) {
    behaviours[service].mode = mode;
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
