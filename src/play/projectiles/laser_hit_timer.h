#pragma once

#include <unordered_map>

#include "engine/scene/node.h"

namespace LaserHitRate {

/// One paced hit carries this many of a laser's nominal ones.
inline constexpr float DamageScale = 6;

}  // namespace LaserHitRate

/// Turns a laser's unbroken contact into a hit for each tenth of a second on each target.
class LaserHitTimer {
public:
    /// Counts this frame as contact, once, and answers whether a hit is due.
    bool TryHit(const Ref<Node>& target);
    void Clear() { contacts.clear(); }

private:
    struct Contact {
        float accumulated = 0;
        int64_t lastFrame = -1;
    };

    void Prune();

    std::unordered_map<Ref<Node>, Contact> contacts;
};
