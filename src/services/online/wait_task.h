#pragma once

#include "engine/scene/routine.h"
#include "platform/online/task.h"

/// For a routine: waits until a service has answered, whatever the outcome.
template <class T>
Wait WaitTask(platform::Task<T> task) {
    return Until([task] { return task.IsCompleted(); });
}
