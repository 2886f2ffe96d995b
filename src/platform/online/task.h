#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

enum class TaskStatus { Running, Succeeded, Faulted, Cancelled };

/// The answer that a service gives in a later frame, on the main thread. Copies share it: poll
/// `IsCompleted` from a routine, or pass a continuation to `Then`.
template <class T = std::monostate>
class Task {
public:
    using Continuation = std::function<void(const Task&)>;

    TaskStatus Status() const { return state->status; }
    bool IsCompleted() const { return Status() != TaskStatus::Running; }
    bool Succeeded() const { return Status() == TaskStatus::Succeeded; }
    /// Throws unless the task succeeded.
    const T& Result() const { return state->result.value(); }
    const std::string& Error() const { return state->error; }

    /// Runs when the task completes, whatever its outcome; at once if it has.
    void Then(Continuation continuation) const {
        if (IsCompleted()) {
            continuation(*this);
        } else {
            state->continuations.push_back(std::move(continuation));
        }
    }

    /// For the service that answers. A task has a result exactly when it succeeded.
    void Complete(TaskStatus status, std::optional<T> result, std::string error) const {
        state->status = status;
        state->result = std::move(result);
        state->error = std::move(error);
        for (const Continuation& continuation : std::exchange(state->continuations, {})) {
            continuation(*this);
        }
    }

private:
    struct State {
        TaskStatus status = TaskStatus::Running;
        std::optional<T> result;
        std::string error;
        std::vector<Continuation> continuations;
    };

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace platform
