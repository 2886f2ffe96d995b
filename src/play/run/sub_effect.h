#pragma once

#include <functional>

#include "app/pool/object_pool.h"

/// Base of pooled effects whose user wants to hear of their end.
class SubEffect : public SubObject {
public:
    std::function<void(const Ref<Node>&)> poolCallback;

protected:
    /// Tells the user, then returns to the pool.
    void EndEffect();
};
