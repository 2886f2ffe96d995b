/*
 * Paces hits per target by adding up frame time while `TryHit` is called, with a hit due when the
 * sum reaches the interval.
 */
#include "play/projectiles/laser_hit_timer.h"

#include "engine/scene/game_time.h"

namespace {

constexpr float hitInterval = 0.1f;
constexpr size_t cleanupThreshold = 32;
constexpr int staleFrames = 120;

}  // namespace

bool LaserHitTimer::TryHit(const Ref<Node>& target) {
    if (!target) return false;
    Contact& contact = contacts[target];
    // Several calls for one target in a frame must not add its time twice.
    if (contact.lastFrame == Time::Frame()) return false;

    contact.lastFrame = Time::Frame();
    contact.accumulated += Time::Delta();
    const bool isDue = Time::HasReached(contact.accumulated, hitInterval);
    // Subtracting keeps the surplus for the next hit: 0.12 s leaves 0.02 s.
    if (isDue) contact.accumulated -= hitInterval;
    if (contacts.size() > cleanupThreshold) Prune();
    return isDue;
}

void LaserHitTimer::Prune() {
    std::erase_if(contacts, [](const auto& entry) {
        return !entry.first || entry.second.lastFrame < Time::Frame() - staleFrames;
    });
}
