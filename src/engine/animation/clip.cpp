/*
 * Samples a track by finding the first key not yet reached and easing towards it from the key
 * before.
 */
#include "engine/animation/clip.h"

#include "engine/animation/animated_property.h"
#include "engine/scene/game_time.h"

float Track::Sample(float time, const AnimatedProperty& driven, float rest) const {
    const auto valueOf = [&](const Keyframe& key) {
        return key.value ? driven.Resolve(*key.value, rest) : rest;
    };
    const auto ahead = std::ranges::find_if(
        keys, [time](const Keyframe& key) { return !Time::HasReached(time, key.time); });
    // Before its first key a track holds that key's value.
    if (ahead == keys.begin()) return valueOf(*ahead);
    const Keyframe& behind = *(ahead - 1);
    // Past the last key, or ahead of a jump, the value behind holds.
    if (ahead == keys.end() || !ahead->ease) return valueOf(behind);
    const float progress = InverseLerp(behind.time, ahead->time, time);
    // Unclamped, so that curves which overshoot can do so.
    return LerpUnclamped(valueOf(behind), valueOf(*ahead),
                         MyEasy::EasyLerp(progress, *ahead->ease));
}
