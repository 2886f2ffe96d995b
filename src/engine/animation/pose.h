#pragma once

#include "engine/animation/animated_property.h"
#include "engine/animation/clip.h"

/// The properties that a set of clips can drive, and where each one stands. A property is written
/// only while a clip drives it or it is on its way back to rest; at other times it is the game's.
class Pose {
public:
    /// Answers the property's place, adding it if it is new.
    int Include(const AnimatedProperty& property);
    void Remap(const CloneMap& copies);

    /// Hands the properties over to a clip, which must outlive its turn.
    void Begin(const Clip& clip, bool mayBlend);
    /// `blend` is how far the clip has taken over, from 0 to 1.
    void Apply(float time, float blend);
    /// Makes the running clip's values at `time` the rest pose.
    void KeepAsRest(float time);
    /// Puts everything back as it was before any clip played.
    void Restore();

private:
    struct Slot {
        AnimatedProperty property;
        const Track* track = nullptr;
        /// Known only while the property is ours.
        std::optional<float> rest;
        std::optional<float> blendFrom;
        /// The rest from before a clip changed it for good.
        std::optional<float> firstRest;
    };

    static void ApplyTo(Slot& slot, float time, float blend);

    std::vector<Slot> slots;
};
