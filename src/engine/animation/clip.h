#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/my_easy.h"

class AnimatedProperty;

struct Keyframe {
    float time = 0;
    /// None stands for the property's value at rest.
    std::optional<float> value;
    /// How the value arrives here from the key before; none to jump.
    std::optional<EaseType> ease;
};

struct Track {
    float Sample(float time, const AnimatedProperty& driven, float rest) const;

    /// Its place among the properties of the clip's set.
    int property = 0;
    /// Never empty, in order of time.
    std::vector<Keyframe> keys;
};

struct ClipEvent {
    auto operator<=>(const ClipEvent&) const = default;

    float time = 0;
    /// Its place among the calls of the clip's set.
    int call = 0;
};

/// A named piece of motion, and the state of an `Animator` that plays it (docs/animation.md).
struct Clip {
    static constexpr int endless = 0;

    struct Transition {
        std::string trigger;
        std::string state;
    };

    std::string name;
    float length = 0;
    /// How often it runs before it ends.
    int passes = 1;
    /// Seconds over which it takes over from the pose before.
    float blend = 0.12f;
    /// Its last pose becomes the rest pose.
    bool keep = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;

    /// Whether its end raises the animator's exit call; by default, unless it is endless.
    std::optional<bool> exit;
    /// Its trigger stays latched until the running state comes to an end.
    bool wait = false;
    /// No trigger leads out of it.
    bool final = false;
    std::string next;
    std::vector<Transition> transitions;
};
