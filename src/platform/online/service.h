#pragma once

#include <functional>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "platform/online/task.h"

namespace platform {

enum class Service { Database, Auth, Adverts, Analytics, Time };

enum class ServiceMode {
    Ok,
    Fail,
    Hang,     // requests wait until the mode changes
    Offline,  // for the database, sign-in or time, the whole device loses its connection
    Cancel,
};

void SetServiceMode(Service service, ServiceMode mode);
/// `Offline` also when the service needs the connection that the device has lost.
ServiceMode ModeOf(Service service);
/// How long requests take beyond the one frame that each takes anyway.
void SetServiceDelay(Service service, double seconds);

/// Succeeds when the service can be used.
Task<> CheckDependencies(Service service);

/// Thrown by a request's work when someone else holds what it needs. The work is tried again in
/// later frames, so that no frame waits, and the request faults with this error after a while.
struct ServiceBusy : std::runtime_error {
    using runtime_error::runtime_error;
};

namespace detail {

/// In a later frame, runs `work` unless the service misbehaves, then `finish` with the outcome.
void Serve(Service service, double timeout, std::function<void()> work,
           std::function<void(TaskStatus, std::string error)> finish);

}  // namespace detail

/// For the services themselves: a request that `work` answers, or fails by throwing.
template <class Work, class Result = std::invoke_result_t<Work>>
Task<Result> Request(Service service, Work work,
                     double timeout = std::numeric_limits<double>::infinity()) {
    const Task<Result> task;
    const auto result = std::make_shared<std::optional<Result>>();
    detail::Serve(
        service, timeout, [result, work = std::move(work)] { *result = work(); },
        [task, result](TaskStatus status, std::string error) {
            task.Complete(status, std::move(*result), std::move(error));
        });
    return task;
}

}  // namespace platform
